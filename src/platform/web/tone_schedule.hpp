// Turns the sound queue into tones for an audio clock that is scheduled ahead. Two things move
// at their own pace: the tones handed to the clock, as start and stop times, and the entries
// taken from the queue. What is queued is handed over well ahead, read without being taken, so
// the tones keep the timer's timing whatever the wake-ups of the program's thread, and that
// thread need not wake for the sound while it wakes for anything else now and then; an entry is
// taken from the queue, whole, only once it starts within a few milliseconds, so the queue's
// count of notes still to start steps at the pace the notes are heard.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/tone_feed.hpp"

namespace verdanis::platform {

// One change of what the speaker plays, in seconds on the audio clock. A Stop applies to the
// tone last started; a later Stop for the same tone replaces it (the tone was carried on).
// Silence stops every tone at `at`, and those due to start later never do.
struct ToneChange {
  enum class Kind : uint8_t { Start, Stop, Silence };
  Kind kind = Kind::Start;
  int frequency = 0;  // for Start
  double at = 0.0;
  friend bool operator==(const ToneChange&, const ToneChange&) = default;
};

class ToneSchedule {
 public:
  // `take_ahead`: an entry is taken from the queue once it starts within this of now.
  // `hand_ahead` (at least `take_ahead`; may be infinite): what the queue holds is handed over
  // as tones up to this far past now, read through the feed's peek. `highest` (Hz): pitches at
  // or above it are not played (they cannot be heard or shown at the output's sample rate).
  ToneSchedule(double take_ahead_seconds, double hand_ahead_seconds, int highest_frequency);

  // Hands over the tones of what is queued up to `now + hand_ahead`, then takes from `feed`
  // each entry that starts before `now + take_ahead`, whole, and appends the changes made. A
  // run of sound starts at `now`, or where the previous run ends if that is still to come, so
  // two tones never overlap. Time that passed without a pump is taken from the feed unheard, so
  // the queue keeps its timing; a tone handed over late is heard from `now` on. A queue emptied
  // at once (its clear_count grew) silences what was handed over, from `now`.
  void pump(ToneFeed& feed, double now, std::vector<ToneChange>& out);

  // True while a run of sound is going on.
  bool running() const { return running_; }
  // When the next entry comes within the take look-ahead: the queue's count changes then, at
  // the first pump from then on. Infinite while no run goes on.
  double take_at() const;
  // The time by which the next pump is needed for the sound to go on unbroken: when the end
  // of what was handed over comes within the take look-ahead. Infinite once all that is
  // queued has been handed over (a pump after the next queuing hands that over).
  double hand_at() const;

 private:
  double time_of(int64_t clock) const;
  void sound(int frequency, double from, double until, double now, std::vector<ToneChange>& out);
  void close_tone(std::vector<ToneChange>& out);

  double take_ahead_;
  double hand_ahead_;
  int highest_;
  bool running_ = false;
  double origin_ = 0.0;       // start of the run on the audio clock
  int64_t clock_taken_ = 0;   // timer periods of the run taken from the feed so far
  int64_t clock_handed_ = 0;  // timer periods of the run handed over as tones so far
  int handed_untaken_ = 0;    // entries handed over and still in the queue
  bool handed_all_ = false;   // the last pump handed over everything queued
  uint64_t clears_seen_ = 0;  // the feed's clear_count at the last pump
  double run_end_ = 0.0;      // where the last run ended
  bool tone_open_ = false;    // a Start without its Stop yet
  int open_frequency_ = 0;
  double open_until_ = 0.0;
  double stop_given_ = -1.0;  // the Stop last handed over for the open tone
};

}  // namespace verdanis::platform
