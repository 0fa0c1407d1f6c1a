#include "platform/web/tone_schedule.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace verdanis::platform {

namespace {

// More units than an entry holds: a take is the rest of the entry at the head.
constexpr int64_t kMaxTake = 1 << 20;
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

ToneSchedule::ToneSchedule(double take_ahead_seconds, double hand_ahead_seconds,
                           int highest_frequency)
    : take_ahead_(take_ahead_seconds),
      hand_ahead_(std::max(hand_ahead_seconds, take_ahead_seconds)),
      highest_(highest_frequency) {}

// Positions are counted on the timer's clock from the start of the run, so the fractional
// lengths of the units never add up to drift.
double ToneSchedule::time_of(int64_t clock) const {
  return origin_ + static_cast<double>(clock) / static_cast<double>(kTimerClockHz);
}

double ToneSchedule::take_at() const {
  return running_ ? time_of(clock_taken_) - take_ahead_ : kNever;
}

double ToneSchedule::hand_at() const {
  return running_ && !handed_all_ ? time_of(clock_handed_) - take_ahead_ : kNever;
}

void ToneSchedule::pump(ToneFeed& feed, double now, std::vector<ToneChange>& out) {
  const uint64_t clears = feed.clear_count();
  if (clears != clears_seen_) {
    // What was handed over belongs to a queue that is gone: its sound stops now, and what is
    // queued since is a run of its own from now.
    clears_seen_ = clears;
    if (running_ || tone_open_) out.push_back({ToneChange::Kind::Silence, 0, now});
    running_ = false;
    tone_open_ = false;
    run_end_ = now;
  }
  if (!running_) {
    origin_ = std::max(now, run_end_);
    clock_taken_ = 0;
    clock_handed_ = 0;
    handed_untaken_ = 0;
  }
  // A new run is worked out from its own start, so something is always taken when it waits.
  const double start = std::max(now, origin_);
  handed_all_ = false;
  while (time_of(clock_handed_) < start + hand_ahead_) {
    const ToneSlice slice = feed.peek(handed_untaken_);
    if (slice.units == 0) {
      handed_all_ = true;
      break;
    }
    const double from = time_of(clock_handed_);
    clock_handed_ += static_cast<int64_t>(slice.units) * kTimerClocksPerUnit;
    ++handed_untaken_;
    running_ = true;
    sound(slice.frequency, from, time_of(clock_handed_), now, out);
  }
  // An entry is taken once it starts within the take look-ahead, and then whole: it has
  // started, so the count of notes still to start is what it would be were it taken bit by
  // bit.
  while (time_of(clock_taken_) < start + take_ahead_) {
    const ToneSlice slice = feed.take(static_cast<uint32_t>(kMaxTake));
    const double from = time_of(clock_taken_);
    if (slice.units == 0) {
      close_tone(out);
      running_ = false;
      run_end_ = from;
      return;
    }
    running_ = true;
    clock_taken_ += static_cast<int64_t>(slice.units) * kTimerClocksPerUnit;
    if (handed_untaken_ > 0) {
      --handed_untaken_;
      continue;
    }
    // A feed that cannot peek: the entry is heard from its take.
    clock_handed_ = clock_taken_;
    sound(slice.frequency, from, time_of(clock_taken_), now, out);
  }
  // The tone still sounding stops where what was handed over ends, unless a later pump carries
  // it on: a thread that wakes late leaves silence, never a held note.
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
      (stop_given_ != from || from > now + take_ahead_ / 8)) {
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
