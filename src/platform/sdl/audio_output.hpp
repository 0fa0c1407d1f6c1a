// The sound card: plays the tone feed through an SDL audio device, or, when there is none,
// keeps emptying the feed at the pace the tones would have been heard.
//
// The device is open only while there is something to play. An open device, even paused,
// keeps its audio thread waking every buffer to play silence, so once the queued sound has
// played out and the rest time more has passed the device is closed, and it is opened again
// by the next queued tone, which then starts at the first sample the device plays. With the
// program's rest time a lone click or a tick of the clock window costs one short opening.
//
// The buffer size is chosen at each opening by what is queued: short buffers for a click or a
// chirp, whose start follows its key; long ones for a tune, whose later notes follow what is
// already queued, so that the audio thread wakes a quarter as often while it plays.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/sdl/tone_synth.hpp"
#include "platform/tone_feed.hpp"

namespace verdanis::platform {

class AudioOutput {
 public:
  // Opens the default device (SDL's audio subsystem must be initialised, or it counts as no
  // device). Says once on stderr when it has to run silently. The device rests once what was
  // queued has played and `rest_after_us` more have passed. Muted, it opens none and says nothing:
  // the tones are paced in silence until unmuted.
  AudioOutput(bool muted, int64_t rest_after_us);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  void attach(ToneFeed& feed, int64_t now_us);
  // Stops pulling from the feed; after it returns the feed is no longer touched.
  void detach();
  // New entries were queued: opens the device again if it was resting.
  void tones_queued(int64_t now_us);
  // Called often on the program's thread: closes a device whose sound has played out the
  // rest time ago; without a device, takes the units that have passed.
  void keep_pace(int64_t now_us);

  // SDL says an audio device went away (a headset pulled out): when it is this one, it is
  // closed and what is queued is paced in silence; the next tone, or a device coming back
  // (device_added) while something still sounds, opens the default device again.
  void device_removed(SDL_AudioDeviceID which, int64_t now_us);
  void device_added(int64_t now_us);
  SDL_AudioDeviceID device_id() const { return device_; }

  // When keep_pace() should next be called at the latest (steady clock, µs), so that a long
  // wait does not keep a silent device open.
  int64_t next_check_us(int64_t now_us) const;

  // Sound off (the device closed at once, the tones paced in silence) or on again (the device
  // opened by the next tone).
  void set_muted(bool muted, int64_t now_us);
  bool muted() const { return muted_; }

  // A device was found when the program started (it may be resting now).
  bool has_device() const { return state_ != State::NoDevice; }
  // Open, or still closing (its audio thread ends a little after the close is asked for).
  bool device_open() const { return state_ == State::Open || closing_.load(); }
  // The buffer size of the device last opened, in samples.
  int buffer_samples() const { return buffer_samples_; }
  // The device is open and its last buffer had nothing of the queue in it.
  bool device_idle() const { return state_ == State::Open && idle_.load(); }
  int sample_rate() const { return synth_.sample_rate(); }

 private:
  enum class State { NoDevice, Open, Resting };
  static void SDLCALL fill(void* self, Uint8* stream, int length);
  // Opens the default device with buffers sized for `queued_units` of sound.
  bool open_device(uint64_t queued_units);
  // Closes the device in the background: SDL lets its audio thread finish two buffers first,
  // which would hold the program's thread for 40 to 170 ms.
  void rest_device();
  void join_closer();
  // When the device will have played what is queued now, and rested after it.
  void plan_rest(int64_t now_us);
  // Without a device: units taken from the feed since `origin_us_` on the program's clock.
  int64_t units_at(int64_t now_us) const;
  void pace_from(int64_t now_us);

  bool muted_;
  int64_t rest_after_us_;
  State state_ = State::NoDevice;
  bool paced_ = false;  // the device could not be opened again: this sound is paced silently
  bool told_reopen_failed_ = false;
  bool told_removed_ = false;
  SDL_AudioDeviceID device_ = 0;
  int buffer_samples_ = 0;
  ToneSynth synth_;  // used only on the audio thread while the device is open
  std::atomic<ToneFeed*> feed_{nullptr};
  // Set by the audio thread after a buffer with nothing of the feed in it, cleared when a
  // buffer plays something and when tones are queued.
  std::atomic<bool> idle_{false};
  int64_t rest_at_us_ = 0;  // while open: when to look whether the device may rest
  std::thread closer_;      // closes the device that rested last
  std::atomic<bool> closing_{false};
  int64_t origin_us_ = 0;
  int64_t units_done_ = 0;
  bool silent_idle_ = true;
};

}  // namespace verdanis::platform
