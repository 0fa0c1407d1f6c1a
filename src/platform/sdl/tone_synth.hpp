// Square-wave tones worked out sample by sample from the sound queue.
#pragma once

#include <cstdint>
#include <span>

#include "platform/tone_feed.hpp"

namespace verdanis::platform {

class ToneSynth {
 public:
  ToneSynth(int sample_rate, int16_t amplitude);

  // Fills `out` with the next samples. Takes from `feed` only what these samples need, so the
  // queue empties at the pace the tones are heard, and a tone that ends mid-buffer is followed
  // by the next one at the very next sample. Units are counted on the timer's own clock, so
  // their fractional sample lengths never add up to drift. Muted: the feed is still emptied on
  // time but the output is silence. A null feed is silence. Returns false when nothing of the
  // feed was played: the whole of `out` is idle silence.
  bool render(ToneFeed* feed, std::span<int16_t> out, bool muted);

  int sample_rate() const { return rate_; }

 private:
  // The first sample after the slice that ends `clock` timer periods after the sound began.
  int64_t sample_at_clock(int64_t clock) const;
  void generate(std::span<int16_t> out, bool muted);

  int rate_;
  double amplitude_;
  int frequency_ = 0;
  // Positions since the sound (an unbroken run of slices) began.
  int64_t next_sample_ = 0;
  int64_t slice_end_sample_ = 0;
  int64_t slice_end_clock_ = 0;
  double phase_ = 0.0;  // 0 .. 1, carried across slices so joined tones have no seam
};

}  // namespace verdanis::platform
