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

int64_t Console::ms_to_clock_wait_end(const ClockWait::Target& target) {
  const int64_t ms = platform_.local_time().ms_of_day;
  const int64_t tick = tick_of_day(ms);
  for (int64_t ahead = 1; ahead <= kMaxTicksToClockWaitEnd; ++ahead) {
    const float reading = clock_reading((tick + ahead) % kTicksPerDay);
    if (clock_reading_reached(reading, target.start, target.until))
      return ms_to_tick(ms, tick + ahead);
  }
  return ms_to_tick(ms, tick + 1);
}

float Console::clock_seconds() {
  return operation([&] {
    idle(Read::Clock);
    return clock_reading(tick_of_day(platform_.local_time().ms_of_day));
  });
}

bool Console::clock_reading_reached(float now, float start, float until) {
  if (now < start) now += 86400.0f;
  return now >= until;
}

std::string Console::date_text() {
  return operation([&] {
    idle(Read::Date);
    const platform::LocalTime t = platform_.local_time();
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
    return std::string(text);
  });
}

std::string Console::time_text() {
  return operation([&] {
    idle(Read::Time);
    // Rounded to the nearest second; the last half second of the day shows the midnight to come.
    const int64_t seconds =
        (hundredths_of_day(tick_of_day(platform_.local_time().ms_of_day)) + 50) / 100 % 86400;
    return two_digits(seconds / 3600) + ":" + two_digits(seconds / 60 % 60) + ":" +
           two_digits(seconds % 60);
  });
}

void Console::idle(Read read) {
  pump_keys();
  const int64_t tick = ticks();
  const uint64_t signature = idle_signature();
  LastRead& last = idle_last_[static_cast<size_t>(read)];
  const bool same = signature == last.signature && tick == last.tick;
  idle_spins_ = tick == idle_tick_ ? idle_spins_ + 1 : 0;
  if (same || idle_spins_ > kMaxSpinsPerTick) {
    // Nothing the program reads can change before the next tick or key: sleep till then.
    frame_changed();
    // A loop that only waits for a clock reading has nothing to do before the tick that reads it.
    const bool to_clock_wait_end = same && read == Read::Clock && clock_wait_.has_value();
    platform_.wait_for_key(to_clock_wait_end ? ms_to_clock_wait_end(*clock_wait_)
                                             : ms_to_next_tick());
    pump_keys();
    idle_spins_ = 0;
  }
  last = {signature, tick};
  idle_tick_ = tick;
}

uint64_t Console::idle_signature() {
  // FNV-1a over everything a screen loop can observe besides the clock.
  uint64_t h = 1469598103934665603ULL;
  const auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ULL;
  };
  mix(screen_.frame.revision);
  mix(static_cast<uint64_t>(screen_.cursor_row) * 100 +
      static_cast<uint64_t>(screen_.cursor_column));
  mix(screen_.attribute);
  mix(keyboard_.queue.size());
  mix(keyboard_.key_downs);
  mix(keys_taken_);
  mix(sound_pushes_);
  for (const KeyTrap& trap : keyboard_.traps) {
    mix(static_cast<uint64_t>(trap.state) * 2 + (trap.pending ? 1 : 0));
  }
  const GraphicsState& g = screen_.graphics;
  mix(static_cast<uint64_t>(static_cast<uint16_t>(g.last_point.x)) << 16 |
      static_cast<uint16_t>(g.last_point.y));
  mix(static_cast<uint64_t>(g.fx) << 8 | g.fy);
  mix(static_cast<uint64_t>(g.drawing_colour));
  return h;
}

}  // namespace verdanis
