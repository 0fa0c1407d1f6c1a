// Day numbers of dates, both ways, and the lengths of months: what the clock counts ticks
// across and what the headless clock and the --start option rely on.
#include <gtest/gtest.h>

#include "platform/calendar.hpp"

namespace verdanis::platform {
namespace {

TEST(Calendar, DayNumbersOfDatesAndBack) {
  struct Case {
    CivilDate date;
    int64_t days;
  };
  const Case cases[] = {
      {{1970, 1, 1}, 0},       {{1969, 12, 31}, -1},  {{1999, 12, 31}, 10956},
      {{2000, 2, 29}, 11016},  {{2000, 3, 1}, 11017}, {{1900, 3, 1}, -25508},
      {{2400, 2, 29}, 157113},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(days_from_civil(c.date), c.days) << c.date.year << "-" << c.date.month;
    EXPECT_EQ(civil_from_days(c.days), c.date) << c.days;
  }
  // Every day of four centuries follows the one before.
  CivilDate previous = civil_from_days(days_from_civil({1899, 12, 31}));
  for (int64_t d = days_from_civil({1900, 1, 1}); d <= days_from_civil({2299, 12, 31}); ++d) {
    const CivilDate date = civil_from_days(d);
    ASSERT_EQ(days_from_civil(date), d);
    const bool next_day = date.day == previous.day + 1 && date.month == previous.month;
    const bool next_month =
        date.day == 1 && previous.day == days_in_month(previous.year, previous.month);
    ASSERT_TRUE(next_day || next_month) << date.year << "-" << date.month << "-" << date.day;
    previous = date;
  }
}

TEST(Calendar, FebruaryHas29DaysInLeapYearsOnly) {
  struct Case {
    int year;
    int february;
  };
  for (const Case& c : {Case{2000, 29}, Case{1900, 28}, Case{2024, 29}, Case{2023, 28},
                        Case{2100, 28}, Case{2400, 29}}) {
    EXPECT_EQ(days_in_month(c.year, 2), c.february) << c.year;
  }
  EXPECT_EQ(days_in_month(2023, 4), 30);
  EXPECT_EQ(days_in_month(2023, 12), 31);
}

}  // namespace
}  // namespace verdanis::platform
