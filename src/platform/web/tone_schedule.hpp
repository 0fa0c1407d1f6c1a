// Turns the sound queue into tones for an audio clock that is scheduled ahead: each entry that
// starts in the next few milliseconds is taken from the queue, whole, and handed over as start
// and stop times, so the queue's notes start at the pace they are heard, the tones keep the
// timer's timing whatever the wake-ups of the program's thread, and that thread wakes once an
// entry (a tune's note), not every few milliseconds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tone_feed.hpp"

namespace verdanis::platform {

// One change of what the speaker plays, in seconds on the audio clock. A Stop applies to the
// tone last started; a later Stop for the same tone replaces it (the tone was carried on).
struct ToneChange {
  enum class Kind : uint8_t { Start, Stop };
  Kind kind = Kind::Start;
  int frequency = 0;  // for Start
  double at = 0.0;
  friend bool operator==(const ToneChange&, const ToneChange&) = default;
};

class ToneSchedule {
 public:
  // `ahead`: how far past now the tones are worked out. `highest` (Hz): pitches at or above it
  // are not played (they cannot be heard or shown at the output's sample rate).
  ToneSchedule(double ahead_seconds, int highest_frequency);

  // Takes from `feed` each entry that starts before `now + ahead`, whole, and appends the
  // changes it makes. A run of sound starts at `now`, or where the previous run ends if that is
  // still to come, so two tones never overlap. Time that passed without a pump is taken from
  // the feed unheard, so the queue keeps its timing; a tone is heard from `now` on.
  void pump(ToneFeed& feed, double now, std::vector<ToneChange>& out);

  // True while a run of sound is going on; it must be pumped again before `refill_at()`.
  bool running() const { return running_; }
  // The time by which the next pump is needed to keep the run unbroken: when the next entry
  // comes within the look-ahead.
  double refill_at() const;

 private:
  double time_of(int64_t clock) const;
  void sound(int frequency, double from, double until, double now, std::vector<ToneChange>& out);
  void close_tone(std::vector<ToneChange>& out);

  double ahead_;
  int highest_;
  bool running_ = false;
  double origin_ = 0.0;     // start of the run on the audio clock
  int64_t clock_done_ = 0;  // timer periods of the run taken from the feed so far
  double run_end_ = 0.0;    // where the last run ended
  bool tone_open_ = false;  // a Start without its Stop yet
  int open_frequency_ = 0;
  double open_until_ = 0.0;
  double stop_given_ = -1.0;  // the Stop last handed over for the open tone
};

}  // namespace verdanis::platform
