/*
 * Converts between civil dates and day numbers, day 0 being 1 January 1970, and gives month
 * lengths.
 */
#include "platform/calendar.hpp"

namespace verdanis::platform {

// Both directions count in eras of 400 years (146097 days) from 1 March of year 0, so that the
// leap day falls at the end of each counted year.
int64_t days_from_civil(const CivilDate& date) {
  const int y = date.month <= 2 ? date.year - 1 : date.year;
  // Integer division truncates toward zero, so negative years are shifted first: year -1 gives era
  // -1 and year_of_era 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t year_of_era = y - era * 400;
  const int64_t day_of_year =
      (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

CivilDate civil_from_days(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  // Takes out the leap days before dividing: the last day of an era, 146096, becomes 145999 and
  // gives year 399, not 400.
  const int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  date.month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  // January and February belong to the counted year that began the March before, so they add one.
  date.year = static_cast<int>(year_of_era + era * 400 + (date.month <= 2));
  return date;
}

bool is_leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
  // The month must be 1 to 12, as it indexes the table unchecked.
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace verdanis::platform
