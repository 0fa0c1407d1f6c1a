// Reads sleep only inside a loop that said what it waits for, and then straight to the moment
// that can end it; anywhere else a read reads the tick it is asked in.
#include <functional>
#include <string>
#include <vector>

#include "support/console_fixture.hpp"
#include "support/counting_platform.hpp"

namespace verdanis::testing {
namespace {

class IdleReadsTest : public ConsoleTest {};

// However reads follow one another with nothing between them (a deadline read, a key poll, the
// loop's first check of that deadline), they all read the tick they are asked in.
TEST_F(IdleReadsTest, ReadsOutsideAWaitingLoopNeverMoveTheClock) {
  const std::vector<std::pair<const char*, std::function<void()>>> reads = {
      {"poll_key", [&] { console.poll_key(); }},
      {"clock_seconds", [&] { console.clock_seconds(); }},
      {"time_text", [&] { console.time_text(); }},
      {"date_text", [&] { console.date_text(); }},
  };
  for (const auto& [first, read_first] : reads) {
    for (const auto& [second, read_second] : reads) {
      SCOPED_TRACE(std::string(first) + " then " + second);
      const int64_t before = platform.now_ms();
      for (int i = 0; i < 3; ++i) {
        read_first();
        read_second();
      }
      EXPECT_EQ(platform.now_ms(), before);
      run_for_ms(100);
    }
  }
}

// A loop that only waits for a key sleeps once until it comes, and takes it at its moment; a
// press its trap captures wakes it too, and the handler runs then.
TEST(WaitingLoopTest, AKeyLoopSleepsUntilTheKeyOrTheTrappedPress) {
  const struct {
    const char* what;
    Key key;
    int64_t handler_ms;  // -1: no handler runs
  } cases[] = {{"a character", Key::Character, -1}, {"F10, trapped", Key::F10, 7000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    CountingPlatform platform;
    Console console(platform);
    int64_t handler_ms = -1;
    console.bind_key_trap(TrapKey::F10, [&] { handler_ms = platform.now_ms(); });
    console.arm_key_trap(TrapKey::F10);
    platform.press_at(7000, {k.key, 'a'});
    platform.press_at(9000, {Key::Character, 'b'});
    KeyText key;
    {
      const Console::WaitingLoop waiting = console.expect_key();
      while ((key = console.poll_key()).empty()) {
      }
    }
    EXPECT_EQ(key, k.key == Key::Character ? "a" : "b");
    EXPECT_EQ(handler_ms, k.handler_ms);
    EXPECT_EQ(platform.now_ms(), k.key == Key::Character ? 7000 : 9000);
    EXPECT_EQ(platform.waits, k.key == Key::Character ? 1 : 2);
  }
}

// The clock window's loop (a key poll, then the time's seconds) sleeps once a second, to the
// tick at which reading tick by tick would have seen the seconds change: across midnight too.
TEST(WaitingLoopTest, ASecondsLoopWakesOnceAtTheTickWhereTheSecondsChange) {
  constexpr int64_t kDayMs = 24LL * 3600 * 1000;
  const auto seconds_now = [](Console& c) { return std::stoi(c.time_text().substr(6, 2)); };
  for (const int64_t start_ms :
       {int64_t{9 * 3600 * 1000}, int64_t{9 * 3600 * 1000 + 470}, kDayMs - 600}) {
    SCOPED_TRACE(start_ms);
    const platform::LocalTime start{1990, 12, 31, start_ms};
    platform::HeadlessPlatform reference_platform(start);
    Console reference(reference_platform);
    const int first = seconds_now(reference);
    while (seconds_now(reference) == first) {
    }
    CountingPlatform platform(start);
    Console console(platform);
    const int seconds = seconds_now(console);
    {
      const Console::WaitingLoop waiting = console.expect_seconds_change(seconds);
      while (console.poll_key().empty() && seconds_now(console) == seconds) {
      }
    }
    EXPECT_EQ(platform.now_ms(), reference_platform.now_ms());
    EXPECT_EQ(platform.waits, 1);
    // Without the loop, reads are back to reading the tick they are asked in.
    console.clock_seconds();
    console.clock_seconds();
    EXPECT_EQ(platform.now_ms(), reference_platform.now_ms());
  }
}

// The error box's wait of 30 s, and a wait without a limit, sleep once to their end or key.
TEST(WaitingLoopTest, WaitKeyOrTimeoutSleepsOnceToItsLimitOrKey) {
  const struct {
    int seconds;
    int64_t key_ms;  // -1: none
    int64_t ended_ms;
  } cases[] = {{30, -1, 29990}, {30, 12000, 12000}, {0, 50000, 50000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.seconds);
    CountingPlatform platform;
    Console console(platform);
    if (k.key_ms >= 0) platform.press_at(k.key_ms, {Key::Character, 'x'});
    console.wait_key_or_timeout(k.seconds);
    EXPECT_EQ(platform.now_ms(), k.ended_ms);
    EXPECT_EQ(platform.waits, 1);
  }
}

}  // namespace
}  // namespace verdanis::testing
