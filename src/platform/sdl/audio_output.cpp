#include "platform/sdl/audio_output.hpp"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <span>

#include "i18n/messages.hpp"

namespace verdanis::platform {

namespace {

constexpr int kSampleRate = 48000;
// About 21 ms a buffer: a click queued on an open device starts about when the frame of its
// key shows.
constexpr int kShortBufferSamples = 1024;
// About 171 ms: for a sound that lasts long, the audio thread wakes 6 times a second instead of
// 47. What is queued behind it waits for it anyway.
constexpr int kLongBufferSamples = 8192;
// A quarter of a second of sound queued at the opening takes the long buffers: a note of the
// tune (106 units or more; its notes are queued one by one) does, the chirp (35 units in all),
// the clicks and the ticks do not.
constexpr uint64_t kLongSoundUnits = 100;
constexpr int16_t kAmplitude = 6000;  // a square wave is loud: about a fifth of full scale

int64_t units_us(uint64_t units) {
  return static_cast<int64_t>(units) * kTimerClocksPerUnit * 1'000'000 / kTimerClockHz;
}

}  // namespace

AudioOutput::AudioOutput(bool muted, int64_t rest_after_us)
    : muted_(muted), rest_after_us_(rest_after_us), synth_(kSampleRate, kAmplitude) {
  if (muted_) {
    // Looked for only when sound is turned on.
    state_ = SDL_WasInit(SDL_INIT_AUDIO) != 0 ? State::Resting : State::NoDevice;
    return;
  }
  if (!open_device(0)) {
    std::fprintf(
        stderr, "verdanis: %s\n",
        formatted(tr("no sound device (%s); running without sound"), SDL_GetError()).c_str());
    // Nothing of the sound subsystem is needed any more (some drivers keep a thread polling
    // for new devices).
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  state_ = State::Open;
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the audio thread to end
  join_closer();
}

bool AudioOutput::open_device(uint64_t queued_units) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = queued_units >= kLongSoundUnits ? kLongBufferSamples : kShortBufferSamples;
  wanted.callback = &AudioOutput::fill;
  wanted.userdata = this;
  // One device at a time: a sound card may take one stream only (and SDL's disk driver writes
  // one file). The last close has long ended unless this tone comes right after it.
  join_closer();
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) return false;
  // The device starts paused, so its thread does not read the synthesiser before this.
  synth_ = ToneSynth(obtained.freq, kAmplitude);
  buffer_samples_ = obtained.samples;
  idle_.store(false);
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::rest_device() {
  // Once paused, its callback is not called again: the synthesiser is free for the next one.
  SDL_PauseAudioDevice(device_, 1);
  join_closer();
  closing_.store(true);
  closer_ = std::thread([this, device = device_] {
    SDL_CloseAudioDevice(device);
    closing_.store(false);
  });
  device_ = 0;
}

void AudioOutput::join_closer() {
  if (closer_.joinable()) closer_.join();
}

void AudioOutput::plan_rest(int64_t now_us) {
  // What the device has taken from the feed may still be in its buffers: two of them.
  const ToneFeed* feed = feed_.load();
  const int64_t buffered_us = 2LL * buffer_samples_ * 1'000'000 / std::max(1, sample_rate());
  rest_at_us_ = now_us + (feed ? units_us(feed->units_left()) : 0) + buffered_us + rest_after_us_;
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
  const bool played = out.synth_.render(out.feed_.load(), samples, false);
  out.idle_.store(!played);
}

int64_t AudioOutput::next_check_us(int64_t /*now_us*/) const {
  if (state_ != State::Open) return std::numeric_limits<int64_t>::max();
  return rest_at_us_;
}

int64_t AudioOutput::units_at(int64_t now_us) const {
  return (now_us - origin_us_) * kTimerClockHz / (kTimerClocksPerUnit * 1'000'000);
}

void AudioOutput::pace_from(int64_t now_us) {
  if (!silent_idle_) return;
  // The queue had run dry: the new tones start now, not when it was last looked at.
  units_done_ = units_at(now_us);
  silent_idle_ = false;
}

void AudioOutput::set_muted(bool muted, int64_t now_us) {
  if (muted == muted_) return;
  muted_ = muted;
  if (muted_ && state_ == State::Open) {
    // Closed before this returns, as the person who turned the sound off expects.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    join_closer();
    state_ = State::Resting;
    // What is left of the queue goes on at its pace, unheard.
    paced_ = true;
    silent_idle_ = true;
    pace_from(now_us);
  }
}

void AudioOutput::tones_queued(int64_t now_us) {
  if (muted_ && state_ == State::Resting) {
    if (!paced_) {
      paced_ = true;
      silent_idle_ = true;
    }
    pace_from(now_us);
    return;
  }
  // A device that has nothing to play yet is opened again with the buffers the new sound
  // wants: long ones for a long sound (the opening's tune, right after the start), short ones
  // for a click after the tune, which would otherwise wait for a long buffer to come round.
  if (state_ == State::Open && idle_.load() && feed_.load() != nullptr &&
      (buffer_samples_ >= kLongBufferSamples) != (feed_.load()->units_left() >= kLongSoundUnits)) {
    rest_device();
    state_ = State::Resting;
  }
  // Tried at every new tone, even while earlier ones are paced without the device: it then
  // plays what is left of them.
  if (state_ == State::Resting && feed_.load() != nullptr) {
    if (open_device(feed_.load()->units_left())) {
      state_ = State::Open;
      paced_ = false;
    } else {
      // Said once; heard again once a later tone finds the device back.
      if (!told_reopen_failed_) {
        std::fprintf(
            stderr, "verdanis: %s\n",
            formatted(tr("the sound device cannot be opened again (%s)"), SDL_GetError()).c_str());
      }
      told_reopen_failed_ = true;
      if (!paced_) {
        paced_ = true;
        silent_idle_ = true;  // the tones start now
      }
    }
  }
  if (state_ == State::Open) {
    // The audio thread may have found the queue empty just before these tones came.
    idle_.store(false);
    plan_rest(now_us);
    return;
  }
  pace_from(now_us);
}

void AudioOutput::device_removed(SDL_AudioDeviceID which, int64_t now_us) {
  if (state_ != State::Open || which != device_) return;
  rest_device();
  state_ = State::Resting;
  if (!told_removed_) {
    std::fprintf(stderr, "verdanis: %s\n",
                 tr("the sound device was removed; running without sound until one comes back"));
  }
  told_removed_ = true;
  // What was still to play goes on in silence, from now.
  paced_ = true;
  silent_idle_ = true;
  pace_from(now_us);
}

void AudioOutput::device_added(int64_t now_us) {
  if (state_ == State::Resting && paced_) tones_queued(now_us);
}

void AudioOutput::keep_pace(int64_t now_us) {
  if (state_ == State::Open) {
    if (now_us < rest_at_us_) return;
    if (idle_.load()) {
      // Tones are queued only on this thread, and each clears idle_, so an idle device here
      // has nothing left to play.
      rest_device();
      state_ = State::Resting;
    } else {
      plan_rest(now_us);  // a device slower than its buffers: look again later
    }
    return;
  }
  ToneFeed* feed = feed_.load();
  if (feed == nullptr || (state_ == State::Resting && !paced_)) return;
  const int64_t units = units_at(now_us);
  while (units_done_ < units) {
    const ToneSlice slice = feed->take(static_cast<uint32_t>(
        std::min<int64_t>(units - units_done_, std::numeric_limits<uint32_t>::max())));
    if (slice.units == 0) {
      // Idle time is not saved up for tones queued later.
      units_done_ = units;
      silent_idle_ = true;
      paced_ = false;  // nothing left to pace
      return;
    }
    units_done_ += slice.units;
    silent_idle_ = false;
  }
}

}  // namespace verdanis::platform
