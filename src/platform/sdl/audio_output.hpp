// The sound card: plays the tone feed through an SDL audio device, or, when there is none,
// keeps emptying the feed at the pace the tones would have been heard.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>

#include "platform/sdl/tone_synth.hpp"
#include "platform/tone_feed.hpp"

namespace verdanis::platform {

class AudioOutput {
 public:
  // Opens the default device (SDL's audio subsystem must be initialised, or it counts as no
  // device). Says once on stderr when it has to run silently.
  explicit AudioOutput(bool muted);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void attach(ToneFeed& feed, int64_t now_us);
  // Stops pulling from the feed; after it returns the feed is no longer touched.
  void detach();
  // New entries were queued.
  void tones_queued(int64_t now_us);
  // Called often on the program's thread: without a device, takes the units that have passed.
  void keep_pace(int64_t now_us);

  bool has_device() const { return device_ != 0; }
  int sample_rate() const { return synth_.sample_rate(); }

 private:
  static void SDLCALL fill(void* self, Uint8* stream, int length);

  bool muted_;
  SDL_AudioDeviceID device_ = 0;
  ToneSynth synth_;  // used only on the audio thread once the device runs
  std::atomic<ToneFeed*> feed_{nullptr};
  // Without a device: units taken from the feed since `origin_us_` on the program's clock.
  int64_t units_at(int64_t now_us) const;
  int64_t origin_us_ = 0;
  int64_t units_done_ = 0;
  bool silent_idle_ = true;
};

}  // namespace verdanis::platform
