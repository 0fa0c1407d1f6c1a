// The clock and calendar. Time advances in the steps of the PC timer, 1193180 / 65536 ticks a
// second (about 18.2), 1573040 ticks a day; the time of day is read from the tick count.
#include <cstdio>

#include "console/console.hpp"
#include "platform/calendar.hpp"

namespace verdanis {

namespace {

using platform::kMsPerDay;

constexpr int64_t kTicksPerDay = 1573040;
constexpr int64_t kHundredthsPerDay = 8'640'000;

int64_t tick_of_day(int64_t ms_of_day) {
  const int64_t tick = ms_of_day * kTicksPerDay / kMsPerDay;
  return tick < kTicksPerDay ? tick : kTicksPerDay - 1;
}

// Hundredths of a second since midnight at the start of a tick of the day.
int64_t hundredths_of_day(int64_t tick) {
  return tick * kHundredthsPerDay / kTicksPerDay;
}

// The seconds of the day that time_text shows during a tick: rounded to the nearest second, so
// the last half second of the day shows the midnight to come.
int64_t rounded_seconds(int64_t tick) {
  return (hundredths_of_day(tick) + 50) / 100 % 86400;
}

// What clock_seconds reads during a tick of the day.
float clock_reading(int64_t tick) {
  const int64_t h = hundredths_of_day(tick);
  // Whole seconds, then the hundredths: the reading steps in hundredths as the PC's did.
  return static_cast<float>(h / 100) +  // NOLINT(bugprone-integer-division)
         static_cast<float>(h % 100) / 100.0f;
}

// From `ms` of the day to the first millisecond of `tick`, counted from that day's midnight
// (beyond the day's last tick: the next day's); at least 1 so that a wait always moves on.
int64_t ms_to_tick(int64_t ms, int64_t tick) {
  const int64_t boundary = (tick * kMsPerDay + kTicksPerDay - 1) / kTicksPerDay;
  return boundary > ms ? boundary - ms : 1;
}

std::string two_digits(int64_t v) {
  const int n = static_cast<int>(v % 100);
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace

int64_t Console::ticks() {
  const platform::LocalTime t = platform_.local_time();
  return platform::days_from_civil({t.year, t.month, t.day}) * kTicksPerDay +
         tick_of_day(t.ms_of_day);
}

int64_t Console::ms_to_next_tick() {
  const int64_t ms = platform_.local_time().ms_of_day;
  return ms_to_tick(ms, tick_of_day(ms) + 1);
}

int64_t Console::ms_to_tick_count(int64_t tick_count) {
  const platform::LocalTime t = platform_.local_time();
  const int64_t midnight = platform::days_from_civil({t.year, t.month, t.day}) * kTicksPerDay;
  return ms_to_tick(t.ms_of_day, tick_count - midnight);
}

std::optional<int64_t> Console::ms_to_wait_end(const WaitingLoop::End& end) {
  using Kind = WaitingLoop::End::Kind;
  if (end.kind == Kind::KeyOnly) return platform::kNoTimeLimitMs;
  const auto ended_at = [&end](int64_t tick) {
    if (end.kind == Kind::ClockReading)
      return clock_reading_reached(clock_reading(tick % kTicksPerDay), end.start, end.until);
    return rounded_seconds(tick % kTicksPerDay) % 60 != end.seconds;
  };
  const int64_t ms = platform_.local_time().ms_of_day;
  const int64_t tick = tick_of_day(ms);
  if (ended_at(tick)) return std::nullopt;
  int64_t ahead = 1;
  while (ahead < kMaxTicksToWaitEnd && !ended_at(tick + ahead))
    ++ahead;
  return ms_to_tick(ms, tick + ahead);
}

float Console::clock_seconds() {
  return operation([&] {
    idle();
    return clock_reading(tick_of_day(platform_.local_time().ms_of_day));
  });
}

bool Console::clock_reading_reached(float now, float start, float until) {
  if (now < start) now += 86400.0f;
  return now >= until;
}

std::string Console::date_text() {
  return operation([&] {
    idle();
    const platform::LocalTime t = platform_.local_time();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
    return std::string(text);
  });
}

std::string Console::time_text() {
  return operation([&] {
    idle();
    const int64_t seconds = rounded_seconds(tick_of_day(platform_.local_time().ms_of_day));
    return two_digits(seconds / 3600) + ":" + two_digits(seconds / 60 % 60) + ":" +
           two_digits(seconds % 60);
  });
}

bool Console::trap_due() const {
  for (const KeyTrap& trap : keyboard_.traps) {
    if (trap.state == KeyTrap::State::Armed && trap.pending && trap.handler) return true;
  }
  return false;
}

void Console::idle() {
  pump_keys();
  const int64_t tick = ticks();
  idle_spins_ = tick == idle_tick_ ? idle_spins_ + 1 : 0;
  idle_tick_ = tick;
  std::optional<int64_t> sleep_ms;
  if (waiting_ && !trap_due()) sleep_ms = ms_to_wait_end(*waiting_);
  if (!sleep_ms && idle_spins_ > kMaxSpinsPerTick) sleep_ms = ms_to_next_tick();
  if (!sleep_ms) return;
  frame_changed();
  platform_.wait_for_key(*sleep_ms);
  pump_keys();
  idle_spins_ = 0;
}

}  // namespace verdanis
