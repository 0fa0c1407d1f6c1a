// Dates of the (proleptic Gregorian) calendar as day numbers, so that times can be counted
// across days, months and years.
#pragma once

#include <cstdint>

namespace verdanis::platform {

inline constexpr int64_t kMsPerDay = 86'400'000;

// The milliseconds from midnight to a time of day.
constexpr int64_t ms_of_day(int hour, int minute, int second) {
  return ((hour * 60LL + minute) * 60 + second) * 1000;
}

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 (negative before it), and back.
int64_t days_from_civil(const CivilDate& date);
CivilDate civil_from_days(int64_t days);

bool is_leap_year(int year);
int days_in_month(int year, int month);  // month 1..12

}  // namespace verdanis::platform
