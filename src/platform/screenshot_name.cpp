/*
 * Builds a screenshot's file name from a given local time and attempt number, without checking
 * whether such a file exists.
 */
#include "platform/screenshot_name.hpp"

#include <cstdio>

namespace verdanis::platform {

std::string screenshot_name(const LocalTime& time, int attempt) {
  // Milliseconds are dropped: 45'296'789 becomes 45'296 seconds, written as 123456.
  const auto second = time.ms_of_day / 1000;
  char name[64];
  std::snprintf(name, sizeof name, "verdanis-%04d-%02d-%02d-%02d%02d%02d", time.year % 10000,
                time.month % 100, time.day % 100, static_cast<int>(second / 3600),
                static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  std::string result = name;
  if (attempt > 1) {
    result += '-';
    result += std::to_string(attempt);
  }
  result += ".png";
  return result;
}

}  // namespace verdanis::platform
