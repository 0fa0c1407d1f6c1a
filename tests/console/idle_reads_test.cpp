// Reads that find nothing new sleep until the next clock tick, but only when they repeat: a
// read of another kind right after them reads the clock as it is.
#include <functional>
#include <string>
#include <vector>

#include "support/console_fixture.hpp"
#include "support/counting_platform.hpp"

namespace verdanis::testing {
namespace {

class IdleReadsTest : public ConsoleTest {};

TEST_F(IdleReadsTest, TheFirstReadOfEachKindInATickDoesNotWait) {
  const std::vector<std::pair<const char*, std::function<void()>>> reads = {
      {"poll_key", [&] { console.poll_key(); }},
      {"clock_seconds", [&] { console.clock_seconds(); }},
      {"time_text", [&] { console.time_text(); }},
      {"date_text", [&] { console.date_text(); }},
  };
  console.set_mode(GraphicsMode);
  for (const auto& [first, read_first] : reads) {
    for (const auto& [second, read_second] : reads) {
      SCOPED_TRACE(std::string(first) + " then " + second);
      console.write_text(std::to_string(platform.now_ms()), false);  // something new
      const int64_t before = platform.now_ms();
      read_first();
      if (first != second) {
        read_second();
        EXPECT_EQ(platform.now_ms(), before);
        read_second();  // the same read again in the same tick: it sleeps
      } else {
        read_second();
      }
      EXPECT_GT(platform.now_ms(), before);
      run_for_ms(100);
    }
  }
}

// A screen loop that polls for keys and finds none sleeps through the rest of each tick after
// its second poll, instead of spinning until the spin limit puts it to sleep.
TEST(IdleLoop, ABusyPollLoopSleepsOnceATickAfterItsSecondPoll) {
  CountingPlatform platform;
  Console console(platform);
  int polls = 0;
  while (platform.now_ms() < 1000) {
    console.poll_key();
    ++polls;
  }
  // It sleeps to each tick boundary (54.9 ms apart) up to the first past 1000 ms: 19 of them.
  EXPECT_EQ(platform.waits, 19);
  EXPECT_EQ(polls, 2 * platform.waits);
}

}  // namespace
}  // namespace verdanis::testing
