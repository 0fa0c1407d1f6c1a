// Midnight, when the clock's reading starts again at 0: the opening's ten seconds, the title,
// the main menu's ticker, the pauses and the clock window, each with midnight falling while it
// runs, on the last day of a year and at the end of February in a leap year and another. Each
// run must give the same events as the same run twelve hours earlier (the same phase of the
// timer's ticks), nearly at the same moments: the clock's reading is single precision, which
// late in the day holds 1/128 s where at noon it holds 1/256, so a pause may end a tick later
// or sooner; two ticks at most. A pause that missed midnight would wait a day instead.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "entry/run_program.hpp"
#include "platform/calendar.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_schedule.hpp"

namespace verdanis {
namespace {

struct Event {
  double seconds;
  std::string what;
};

std::vector<Event> run_from(const platform::LocalTime& start) {
  static const std::vector<platform::ScriptCommand> walk = [] {
    std::ifstream in(VERDANIS_SOURCE_DIR "/tests/hub/midnight.script");
    std::ostringstream all;
    all << in.rdbuf();
    return platform::parse_script(all.str());
  }();
  platform::HeadlessPlatform p(start);
  p.set_data_dir(VERDANIS_SOURCE_DIR "/data");
  std::vector<Event> events;
  p.set_trace([&events](const std::string& line) {
    const size_t space = line.find(' ');
    events.push_back({std::stod(line.substr(0, space)), line.substr(space + 1)});
  });
  p.end_at(platform::schedule_script(p, walk), 99);
  run_program(p);
  return events;
}

TEST(Midnight, EveryTimedScreenRunsThroughItAsAtNoon) {
  constexpr double kTick = 86400.0 / 1573040;
  constexpr double kLatitude = 2 * kTick + 0.001;
  struct Day {
    int year, month, day;
  };
  const Day days[] = {{1999, 12, 31}, {2000, 2, 28}, {2000, 2, 29}, {2001, 2, 28}};
  struct Phase {
    const char* what;
    int seconds_in;  // where midnight falls in the walk
  };
  const Phase phases[] = {
      {"the opening", 5}, {"the title", 30}, {"the ticker", 55}, {"the clock window", 63}};
  for (const Day& d : days) {
    for (const Phase& phase : phases) {
      char what[80];
      std::snprintf(what, sizeof what, "%s, %04d-%02d-%02d", phase.what, d.year, d.month, d.day);
      const int64_t before = platform::ms_of_day(24, 0, 0) - phase.seconds_in * 1000;
      const std::vector<Event> night = run_from({d.year, d.month, d.day, before});
      const std::vector<Event> noon = run_from({d.year, d.month, d.day, before - 43'200'000});
      ASSERT_EQ(night.size(), noon.size()) << what;
      for (size_t i = 0; i < night.size(); ++i) {
        EXPECT_EQ(night[i].what, noon[i].what) << what << ", event " << i;
        EXPECT_LE(std::abs(night[i].seconds - noon[i].seconds), kLatitude)
            << what << ": " << night[i].what << " at " << night[i].seconds << " instead of "
            << noon[i].seconds;
      }
      ASSERT_FALSE(night.empty());
      EXPECT_EQ(night.back().what, "exit 0") << what;
    }
  }
}

}  // namespace
}  // namespace verdanis
