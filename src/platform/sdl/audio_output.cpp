#include "platform/sdl/audio_output.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>

#include "i18n/messages.hpp"

namespace verdanis::platform {

namespace {

constexpr int kSampleRate = 48000;
// About 21 ms a buffer: a click still starts about when the frame of its key shows, and the
// audio thread wakes 47 times a second; on a screen waiting for a key its wakeups cost as much
// CPU as the rest of the program, so smaller buffers would double the cost of waiting.
constexpr int kBufferSamples = 1024;
constexpr int16_t kAmplitude = 6000;  // a square wave is loud: about a fifth of full scale

SDL_AudioDeviceID open_device(SDL_AudioSpec& obtained, void* self, SDL_AudioCallback callback) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return 0;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kBufferSamples;
  wanted.callback = callback;
  wanted.userdata = self;
  return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
}

}  // namespace

AudioOutput::AudioOutput(bool muted) : muted_(muted), synth_(kSampleRate, kAmplitude) {
  SDL_AudioSpec obtained{};
  device_ = open_device(obtained, this, &AudioOutput::fill);
  if (device_ == 0) {
    std::fprintf(
        stderr, "verdanis: %s\n",
        formatted(tr("no sound device (%s); running without sound"), SDL_GetError()).c_str());
    // Nothing of the sound subsystem is needed any more (some drivers keep a thread polling
    // for new devices).
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  synth_ = ToneSynth(obtained.freq, kAmplitude);
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioOutput::attach(ToneFeed& feed, int64_t now_us) {
  origin_us_ = now_us;
  units_done_ = 0;
  feed_.store(&feed);
}

void AudioOutput::detach() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
  feed_.store(nullptr);
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SDLCALL AudioOutput::fill(void* self, Uint8* stream, int length) {
  auto& out = *static_cast<AudioOutput*>(self);
  const std::span<int16_t> samples(reinterpret_cast<int16_t*>(stream),
                                   static_cast<size_t>(length) / sizeof(int16_t));
  out.synth_.render(out.feed_.load(), samples, out.muted_);
}

int64_t AudioOutput::units_at(int64_t now_us) const {
  return (now_us - origin_us_) * kTimerClockHz / (kTimerClocksPerUnit * 1'000'000);
}

void AudioOutput::tones_queued(int64_t now_us) {
  if (device_ != 0 || !silent_idle_) return;
  // The queue had run dry: the new tones start now, not when it was last looked at.
  units_done_ = units_at(now_us);
  silent_idle_ = false;
}

void AudioOutput::keep_pace(int64_t now_us) {
  ToneFeed* feed = feed_.load();
  if (device_ != 0 || feed == nullptr) return;
  const int64_t units = units_at(now_us);
  while (units_done_ < units) {
    const ToneSlice slice = feed->take(static_cast<uint32_t>(
        std::min<int64_t>(units - units_done_, std::numeric_limits<uint32_t>::max())));
    if (slice.units == 0) {
      // Idle time is not saved up for tones queued later.
      units_done_ = units;
      silent_idle_ = true;
      return;
    }
    units_done_ += slice.units;
    silent_idle_ = false;
  }
}

}  // namespace verdanis::platform
