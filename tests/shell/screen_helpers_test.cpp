#include <gtest/gtest.h>

#include "platform/headless/headless_platform.hpp"
#include "shell/screen_helpers.hpp"

namespace verdanis::testing {
namespace {

constexpr int64_t kDayMs = 24LL * 3600 * 1000;
constexpr int64_t kClockStepMs = 55;  // the clock moves about 18.2 times a second

// A pause lasts its length by the clock, which moves in steps: up to a step less or more,
// also when it starts just before midnight, where the clock starts again at 0.
TEST(ShortPauseTest, LastsItsLengthByTheClockAlsoAcrossMidnight) {
  const struct {
    int code;
    int64_t length_ms;
  } pauses[] = {{0, 100}, {1, 200}, {2, 300}, {3, 0}, {-1, 0}};
  const struct {
    const char* what;
    int64_t start_ms;
  } starts[] = {
      {"morning", 9 * 3600 * 1000},
      {"a twentieth of a second before midnight", kDayMs - 50},
      {"a quarter of a second before midnight", kDayMs - 250},
  };
  for (const auto& start : starts) {
    for (const auto& pause : pauses) {
      SCOPED_TRACE(std::string(start.what) + ", code " + std::to_string(pause.code));
      platform::HeadlessPlatform platform({1990, 12, 31, start.start_ms});
      platform.set_time_limit_ms(2000);  // a pause that misses its end fails here
      Console console(platform);
      short_pause(console, pause.code);
      const int64_t lasted = platform.now_ms();
      if (pause.length_ms == 0) {
        EXPECT_EQ(lasted, 0);
      } else {
        EXPECT_GE(lasted, pause.length_ms - kClockStepMs);
        EXPECT_LE(lasted, pause.length_ms + kClockStepMs + 1);
      }
    }
  }
}

}  // namespace
}  // namespace verdanis::testing
