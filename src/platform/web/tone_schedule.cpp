#include "platform/web/tone_schedule.hpp"

#include <algorithm>
#include <cmath>

namespace verdanis::platform {

namespace {

// More units than an entry holds: a take is the rest of the entry at the head.
constexpr int64_t kMaxTake = 1 << 20;

}  // namespace

ToneSchedule::ToneSchedule(double ahead_seconds, int highest_frequency)
    : ahead_(ahead_seconds), highest_(highest_frequency) {}

// Positions are counted on the timer's clock from the start of the run, so the fractional
// lengths of the units never add up to drift.
double ToneSchedule::time_of(int64_t clock) const {
  return origin_ + static_cast<double>(clock) / static_cast<double>(kTimerClockHz);
}

double ToneSchedule::refill_at() const {
  return time_of(clock_done_) - ahead_;
}

void ToneSchedule::pump(ToneFeed& feed, double now, std::vector<ToneChange>& out) {
  if (!running_) {
    origin_ = std::max(now, run_end_);
    clock_done_ = 0;
  }
  // An entry is taken once it starts within the look-ahead, and then whole: it has started,
  // so the count of notes still to start is what it would be were it taken bit by bit, and
  // the page need not wake again before the next entry is due. A new run is worked out from
  // its own start, so something is always taken when it waits.
  const double horizon = std::max(now, origin_) + ahead_;
  while (time_of(clock_done_) < horizon) {
    const ToneSlice slice = feed.take(static_cast<uint32_t>(kMaxTake));
    const double from = time_of(clock_done_);
    if (slice.units == 0) {
      close_tone(out);
      running_ = false;
      run_end_ = from;
      return;
    }
    running_ = true;
    clock_done_ += static_cast<int64_t>(slice.units) * kTimerClocksPerUnit;
    sound(slice.frequency, from, time_of(clock_done_), now, out);
  }
  // The tone still sounding stops where what was taken ends, unless a later pump carries it on:
  // a thread that wakes late leaves silence, never a held note.
  if (tone_open_ && open_until_ != stop_given_) {
    out.push_back({ToneChange::Kind::Stop, 0, open_until_});
    stop_given_ = open_until_;
  }
}

void ToneSchedule::sound(int frequency, double from, double until, double now,
                         std::vector<ToneChange>& out) {
  const bool audible = frequency > 0 && frequency < highest_;
  // Joined slices of one pitch are one tone, as the speaker plays them, unless the tone is
  // about to stop (or has stopped) where it was last due to.
  if (audible && tone_open_ && open_frequency_ == frequency && open_until_ == from &&
      (stop_given_ != from || from > now + ahead_ / 8)) {
    open_until_ = until;
    return;
  }
  close_tone(out);
  if (!audible || until <= now) return;  // silence, or sound whose time has passed unheard
  out.push_back({ToneChange::Kind::Start, frequency, std::max(from, now)});
  tone_open_ = true;
  open_frequency_ = frequency;
  open_until_ = until;
  stop_given_ = -1.0;
}

void ToneSchedule::close_tone(std::vector<ToneChange>& out) {
  if (!tone_open_) return;
  if (open_until_ != stop_given_) out.push_back({ToneChange::Kind::Stop, 0, open_until_});
  tone_open_ = false;
}

}  // namespace verdanis::platform
