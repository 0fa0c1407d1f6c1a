/*
 * Reads the system clock for the local date and time of day, and the steady clock for measuring
 * intervals.
 */
#include "platform/sdl/local_clock.hpp"

#include <chrono>
#include <ctime>

#include "platform/calendar.hpp"
#include "platform/system/local_time.hpp"

namespace verdanis::platform {

LocalTime local_time_now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  // These seconds and the ms % 1000 below come from one reading, so they agree: 61234 ms gives 61
  // s and 234 ms.
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  const std::tm tm = local_calendar_time(seconds);
  LocalTime t;
  // std::tm counts years from 1900 and months from 0.
  t.year = tm.tm_year + 1900;
  t.month = tm.tm_mon + 1;
  t.day = tm.tm_mday;
  // A leap second (tm_sec 60) is held at the day's last second.
  t.ms_of_day = ms_of_day(tm.tm_hour, tm.tm_min, tm.tm_sec < 60 ? tm.tm_sec : 59) + ms % 1000;
  return t;
}

int64_t steady_us() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace verdanis::platform
