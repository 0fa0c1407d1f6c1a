#include "platform/sdl/tone_synth.hpp"

#include <algorithm>

namespace verdanis::platform {

namespace {

// Rounds off the corner of a step that falls within one sample of `t` (in periods, step at
// 0), so that the square wave does not alias into rough overtones at high pitches.
double poly_blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Nearest whole value, halves away from zero (as lround, without a call into the maths
// library for every sample).
int16_t nearest(double v) {
  return static_cast<int16_t>(v < 0 ? v - 0.5 : v + 0.5);
}

}  // namespace

ToneSynth::ToneSynth(int sample_rate, int16_t amplitude)
    : rate_(sample_rate), amplitude_(amplitude) {}

int64_t ToneSynth::sample_at_clock(int64_t clock) const {
  const int64_t scaled = clock * rate_;
  return (scaled + kTimerClockHz - 1) / kTimerClockHz;
}

bool ToneSynth::render(ToneFeed* feed, std::span<int16_t> out, bool muted) {
  size_t done = 0;
  bool played = false;
  while (done < out.size()) {
    if (next_sample_ >= slice_end_sample_) {
      const int64_t want_end = next_sample_ + static_cast<int64_t>(out.size() - done);
      const int64_t want_clock = (want_end * kTimerClockHz + rate_ - 1) / rate_;
      const int64_t want_units = std::max<int64_t>(
          1, (want_clock - slice_end_clock_ + kTimerClocksPerUnit - 1) / kTimerClocksPerUnit);
      const ToneSlice slice =
          feed ? feed->take(static_cast<uint32_t>(std::min<int64_t>(want_units, 1 << 20)))
               : ToneSlice{};
      if (slice.units == 0) {
        // Nothing queued: silence, and the next tone starts afresh when it comes.
        std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), int16_t{0});
        next_sample_ = slice_end_sample_ = slice_end_clock_ = 0;
        frequency_ = 0;
        phase_ = 0.0;
        return played;
      }
      played = true;
      frequency_ = slice.frequency;
      slice_end_clock_ += static_cast<int64_t>(slice.units) * kTimerClocksPerUnit;
      slice_end_sample_ = sample_at_clock(slice_end_clock_);
      continue;
    }
    const auto count = static_cast<size_t>(std::min<int64_t>(
        slice_end_sample_ - next_sample_, static_cast<int64_t>(out.size() - done)));
    generate(out.subspan(done, count), muted);
    done += count;
    next_sample_ += static_cast<int64_t>(count);
    played = true;
  }
  return played;
}

void ToneSynth::generate(std::span<int16_t> out, bool muted) {
  // Silence, and pitches too high to be heard or shown at this sample rate.
  if (frequency_ <= 0 || 2LL * frequency_ >= rate_) {
    std::fill(out.begin(), out.end(), int16_t{0});
    phase_ = 0.0;
    return;
  }
  const double dt = static_cast<double>(frequency_) / rate_;
  const double top = 1.0 - dt;  // past it, a step comes within a sample
  const int16_t high = muted ? int16_t{0} : nearest(amplitude_);
  const int16_t low = muted ? int16_t{0} : nearest(-amplitude_);
  int16_t* sample = out.data();
  int16_t* const end = sample + out.size();
  while (sample != end) {
    // The flat stretches between the corners, where no step is within a sample: the same
    // tests as below (each corner's own phase against dt), so every sample is what the
    // corner-by-corner form gives, for a fraction of the work.
    while (sample != end && phase_ >= dt && phase_ < 0.5 && phase_ + 0.5 <= top) {
      *sample++ = high;
      phase_ += dt;
    }
    while (sample != end && phase_ >= 0.5 && phase_ <= top && phase_ - 0.5 >= dt) {
      *sample++ = low;
      phase_ += dt;
      if (phase_ >= 1.0) phase_ -= 1.0;
    }
    if (sample == end) break;
    double v = phase_ < 0.5 ? 1.0 : -1.0;
    v += poly_blep(phase_, dt);
    // The falling edge's own phase. Just before that edge phase_ + 0.5 can round up to exactly
    // 1.0; wrapping that to 0 would take the far side of the corner and double the sample.
    const double half = phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5;
    v -= poly_blep(half, dt);
    *sample++ = muted ? int16_t{0} : nearest(v * amplitude_);
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
  }
}

}  // namespace verdanis::platform
