#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/headless/headless_platform.hpp"
#include "screen_base/screen_helpers.hpp"
#include "support/counting_platform.hpp"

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

constexpr float kPauseLengths[] = {0.1f, 0.2f, 0.3f};  // by code

// Where a pause ends when the clock is read until it reaches the end, waking at every tick.
struct PauseEnd {
  int64_t ms;
  int waits;
};
PauseEnd tick_by_tick_pause(platform::LocalTime start_time, int code) {
  CountingPlatform platform(start_time);
  Console console(platform);
  const float start = console.clock_seconds();
  const float until = start + kPauseLengths[code];
  float now = console.clock_seconds();
  while (!Console::clock_reading_reached(now, start, until))
    now = console.clock_seconds();
  return {platform.now_ms(), platform.waits};
}

// A pause sleeps once, straight to the tick that ends it, and that is the tick at which reading
// the clock tick by tick would have ended it: wherever it starts within a tick, and across
// midnight.
TEST(ShortPauseTest, WakesOnceAtTheTickThatEndsIt) {
  const int64_t starts_ms[] = {
      9 * 3600 * 1000,      9 * 3600 * 1000 + 13, 9 * 3600 * 1000 + 27, 9 * 3600 * 1000 + 41,
      9 * 3600 * 1000 + 54, kDayMs - 1,           kDayMs - 30,          kDayMs - 60,
      kDayMs - 110,         kDayMs - 170,         kDayMs - 250,         kDayMs - 320,
  };
  for (const int64_t start_ms : starts_ms) {
    for (const int code : {0, 1, 2}) {
      SCOPED_TRACE("start at " + std::to_string(start_ms) + " ms, code " + std::to_string(code));
      const platform::LocalTime start_time{1990, 12, 31, start_ms};
      const PauseEnd reference = tick_by_tick_pause(start_time, code);
      CountingPlatform platform(start_time);
      Console console(platform);
      short_pause(console, code);
      EXPECT_EQ(platform.now_ms(), reference.ms);
      EXPECT_EQ(platform.waits, 1);
      EXPECT_GE(reference.waits, code + 2);  // the reference does wake at every tick
    }
  }
}

// A key during a pause wakes it at once and its trap handler runs then; the handler's own clock
// loops wake as they would anywhere, and the pause still ends where it would have without it.
TEST(ShortPauseTest, AKeyWakesItAndTheTrapHandlerRunsItsOwnClockLoops) {
  const PauseEnd reference = tick_by_tick_pause(platform::kDefaultStart, 2);
  CountingPlatform platform;
  Console console(platform);
  platform.press_at(30, {platform::Key::F1, 0});
  int64_t handler_started = -1;
  int64_t next_tick_seen = -1;
  int waits_after_handler = -1;
  console.bind_key_trap(TrapKey::F1, [&] {
    handler_started = platform.now_ms();
    const float first = console.clock_seconds();
    while (console.clock_seconds() == first) {
    }
    next_tick_seen = platform.now_ms();
    short_pause(console, 0);
    waits_after_handler = platform.waits;
  });
  console.arm_key_trap(TrapKey::F1);
  short_pause(console, 2);
  EXPECT_EQ(handler_started, 30);
  EXPECT_EQ(next_tick_seen, 55);  // the first tick after 30 ms starts at 54.9 ms
  EXPECT_EQ(platform.now_ms(), reference.ms);
  EXPECT_EQ(platform.waits - waits_after_handler, 1);  // the rest of the pause: one wait
}

// A trap handler that leaves by a throw (back to the main menu, say) ends the pause with it;
// a clock loop after that still wakes at the next tick, not where the abandoned pause would
// have ended.
TEST(ShortPauseTest, APauseLeftByAThrowLeavesLaterClockLoopsAlone) {
  platform::HeadlessPlatform platform;
  Console console(platform);
  platform.press_at(10, {platform::Key::F1, 0});
  console.bind_key_trap(TrapKey::F1, [] { throw std::runtime_error("leave"); });
  console.arm_key_trap(TrapKey::F1);
  EXPECT_THROW(short_pause(console, 2), std::runtime_error);
  ASSERT_EQ(platform.now_ms(), 10);
  const float first = console.clock_seconds();
  while (console.clock_seconds() == first) {
  }
  EXPECT_EQ(platform.now_ms(), 55);
}

}  // namespace
}  // namespace verdanis::testing
