/*
 * Scripts key presses and a simulated clock, then checks what the console makes of them: key
 * texts, trap handlers, waits, and date and time texts. A press enters through the platform and is
 * seen at the console's next operation, where an armed trap captures it for its handler; otherwise
 * it queues for poll_key. Captured presses run at dispatch points, so the order of press, arm and
 * service calls decides each result. The clock tests build their own platform, started at a chosen
 * moment.
 */
#include <functional>
#include <string>
#include <vector>

#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

class KeyboardTest : public ConsoleTest {
 protected:
  void SetUp() override { console.set_mode(TextMode); }
  // Presses `key` now; the console sees it at its next operation.
  void press(Key key, uint8_t code = 0) { platform.press(KeyEvent{key, code}); }
};

TEST_F(KeyboardTest, KeyTextsOfTheKeysTheScreensTest) {
  // The function key texts start with a zero byte, so their length is given; a plain C string
  // would end there.
  const std::vector<std::pair<KeyEvent, KeyText>> cases = {
      {{Key::Up}, kUpKey},
      {{Key::Down}, kDownKey},
      {{Key::Left}, kLeftKey},
      {{Key::Right}, kRightKey},
      {{Key::Enter}, kEnterKey},
      {{Key::Escape}, kEscKey},
      {{Key::F1}, KeyText("\0;", 2)},
      {{Key::F10}, KeyText("\0D", 2)},
      {{Key::Character, 'o'}, "o"},
      {{Key::Character, 0x82}, "\x82"},
  };
  for (const auto& [event, text] : cases) {
    platform.press(event);
    EXPECT_EQ(console.poll_key(), text);
  }
  EXPECT_EQ(console.poll_key(), kNoKey);
}

// A press captured by an armed trap runs its handler at the end of the next operation, whether
// that operation succeeds or stops early on a failure.
TEST_F(KeyboardTest, EveryOperationEndsAtADispatchPointAlsoWhenItFails) {
  struct Case {
    const char* what;
    std::function<void(Console&)> call;
  };
  const Case cases[] = {
      {"a text write", [](Console& c) { c.write_at(2, 1, "x"); }},
      {"a colour out of range", [](Console& c) { c.set_colour(99, 0); }},
      {"a line in text mode", [](Console& c) { c.draw_line(0, 0, 5, 5); }},
      {"an arc in text mode", [](Console& c) { c.draw_arc(50, 50, 5); }},
      {"a figure in text mode", [](Console& c) { c.run_figure("R5"); }},
      {"a missing picture file",
       [](Console& c) {
         ImageBuffer buffer(16);
         c.load_picture("NONE.DES", buffer);
       }},
      {"a tone below what can be played", [](Console& c) { c.play_tone(20, 1); }},
      {"a tune with a bad command", [](Console& c) { c.play_tune("Q"); }},
      {"a clock reading", [](Console& c) { c.clock_seconds(); }},
  };
  for (const Case& c : cases) {
    int runs = 0;
    // Bound anew in each round so that the handler counts into this round's own counter.
    console.bind_key_trap(TrapKey::F10, [&] { ++runs; });
    console.arm_key_trap(TrapKey::F10);
    press(Key::F10);
    c.call(console);
    EXPECT_EQ(runs, 1) << c.what;
  }
}

TEST_F(KeyboardTest, ModifiersQueueNothing) {
  press(Key::Shift);
  press(Key::Control);
  EXPECT_EQ(console.poll_key(), kNoKey);
}

TEST_F(KeyboardTest, PressDuringItsOwnHandlerRunsItOnceMore) {
  int runs = 0;
  console.bind_key_trap(TrapKey::F1, [&] {
    // Only the first run presses again. Without this guard the second run would leave another
    // press pending and the last service call would raise the count to 3.
    if (++runs == 1) {
      press(Key::F1);
      press(Key::F1);
      console.service_key_traps();  // the suspended trap cannot run inside itself
      EXPECT_EQ(runs, 1);
    }
  });
  console.arm_key_trap(TrapKey::F1);
  press(Key::F1);
  console.service_key_traps();
  EXPECT_EQ(runs, 1);
  console.service_key_traps();
  EXPECT_EQ(runs, 2);
  // The two presses made inside the handler merged into one pending run, already used up, so this
  // call finds nothing.
  console.service_key_traps();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(console.poll_key(), kNoKey);  // captured presses never reach the queue
}

TEST_F(KeyboardTest, HandlerThatDisarmsItsTrapLetsLaterPressesThrough) {
  int runs = 0;
  console.bind_key_trap(TrapKey::F1, [&] {
    ++runs;
    press(Key::F1);
    console.disarm_key_trap(TrapKey::F1);
  });
  console.arm_key_trap(TrapKey::F1);
  press(Key::F1);
  console.service_key_traps();
  console.service_key_traps();
  // The press made inside the handler must reach the queue, not the trap, so a second service call
  // leaves the count at 1.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(console.poll_key(), KeyText("\0;", 2));  // pressed after the disarm
  press(Key::F1);
  EXPECT_EQ(console.poll_key(), KeyText("\0;", 2));
}

TEST_F(KeyboardTest, TrapWithoutHandlerCapturesButRunsNothing) {
  console.arm_key_trap(TrapKey::F10);
  press(Key::F10);
  // This poll is a dispatch point too. With no handler bound it must keep the captured press
  // pending, or the binding below would have nothing to run.
  EXPECT_EQ(console.poll_key(), kNoKey);
  int runs = 0;
  console.bind_key_trap(TrapKey::F10, [&] { ++runs; });  // the captured press now runs
  console.service_key_traps();
  EXPECT_EQ(runs, 1);
}

TEST_F(KeyboardTest, PendingTrapsRunOnePerDispatchOldestFirst) {
  std::string order;
  console.bind_key_trap(TrapKey::F1, [&] { order += "1"; });
  console.bind_key_trap(TrapKey::F10, [&] { order += "10"; });
  console.arm_key_trap(TrapKey::F1);
  console.arm_key_trap(TrapKey::F10);
  // F10 is pressed first although F1 was bound and armed first: the order of the presses decides,
  // not that of the traps.
  press(Key::F10);
  press(Key::F1);
  console.service_key_traps();
  EXPECT_EQ(order, "10");
  console.service_key_traps();
  EXPECT_EQ(order, "101");
}

TEST_F(KeyboardTest, ArmingASuspendedTrapLetsAPendingPressRunNext) {
  int runs = 0;
  console.bind_key_trap(TrapKey::F1, [&] {
    if (++runs == 1) {
      press(Key::F1);
      // Arming again lifts the suspension, so the nested service call runs the handler inside
      // itself and one outer call gives two runs.
      console.arm_key_trap(TrapKey::F1);
      console.service_key_traps();
    }
  });
  console.arm_key_trap(TrapKey::F1);
  press(Key::F1);
  console.service_key_traps();
  EXPECT_EQ(runs, 2);
}

TEST_F(KeyboardTest, WaitEndsAfter546TicksForThirtySeconds) {
  const int64_t start = console.ticks();
  console.wait_key_or_timeout(30);
  // The timer makes 1573040 ticks in 86400 seconds, about 18.2065 a second; 30 seconds are 546.19
  // ticks, cut to 546.
  EXPECT_EQ(console.ticks() - start, 546);
}

TEST_F(KeyboardTest, WaitEndsOnAKeyThatStaysQueued) {
  platform.press_at(2000, {Key::Character, 'x'});
  console.wait_key_or_timeout(30);
  EXPECT_EQ(platform.now_ms(), 2000);
  EXPECT_EQ(console.poll_key(), "x");
}

TEST_F(KeyboardTest, WaitEndsOnShiftAloneWithNothingQueued) {
  platform.press_at(1500, {Key::Shift});
  // A limit of 0 means no timeout, so only the Shift press can end this wait, though it leaves no
  // key to read.
  console.wait_key_or_timeout(0);
  EXPECT_EQ(platform.now_ms(), 1500);
  EXPECT_EQ(console.poll_key(), kNoKey);
}

TEST_F(KeyboardTest, KeysQueuedBeforeTheWaitDoNotEndIt) {
  press(Key::Character, 'a');
  platform.press_at(4000, {Key::Character, 'b'});
  console.wait_key_or_timeout(0);
  // The wait passes over the queued "a" and ends at the new press; both keys then come out in the
  // order they were pressed.
  EXPECT_EQ(platform.now_ms(), 4000);
  EXPECT_EQ(console.poll_key(), "a");
  EXPECT_EQ(console.poll_key(), "b");
}

TEST_F(KeyboardTest, ArmedTrapPressEndsTheWaitAndRunsAfterIt) {
  int runs = 0;
  console.bind_key_trap(TrapKey::F10, [&] { ++runs; });
  console.arm_key_trap(TrapKey::F10);
  platform.press_at(1000, {Key::F10});
  console.wait_key_or_timeout(0);
  EXPECT_EQ(platform.now_ms(), 1000);
  EXPECT_EQ(runs, 1);  // at the dispatch point that ends the wait
}

TEST_F(KeyboardTest, PressCapturedBySuspendedTrapDoesNotEndAWait) {
  int64_t ended = -1;
  console.bind_key_trap(TrapKey::F10, [&] {
    // The trap is suspended while its handler runs, so this F10 is captured without waking the
    // wait, which goes on to the character at 3000 ms.
    platform.press_at(platform.now_ms() + 1000, {Key::F10});
    platform.press_at(platform.now_ms() + 3000, {Key::Character, 'k'});
    const int64_t start = platform.now_ms();
    console.wait_key_or_timeout(0);
    ended = platform.now_ms() - start;
  });
  console.arm_key_trap(TrapKey::F10);
  press(Key::F10);
  console.service_key_traps();
  EXPECT_EQ(ended, 3000);
}

class ClockTest : public ::testing::Test {
 protected:
  // Turns a time of day into milliseconds since midnight: 10:10:30.400 gives 36630 seconds, then
  // 36630400.
  static platform::LocalTime at(int y, int mo, int d, int h, int mi, int s, int ms) {
    return {y, mo, d, ((h * 60LL + mi) * 60 + s) * 1000 + ms};
  }
};

TEST_F(ClockTest, DateTextIsMonthDayYear) {
  platform::HeadlessPlatform p(at(1990, 12, 24, 10, 0, 0, 0));
  Console c(p);
  EXPECT_EQ(c.date_text(), "12-24-1990");
}

TEST_F(ClockTest, TimeTextRoundsToTheNearestSecond) {
  struct Case {
    int h, m, s, ms;
    const char* text;
  };
  // 30.400 seconds stay 30 and 30.560 become 31. The last two cases carry through minutes and
  // hours, and midnight shows as 00:00:00, not 24:00:00.
  for (const Case& k : {Case{10, 10, 30, 0, "10:10:30"}, Case{10, 10, 30, 400, "10:10:30"},
                        Case{10, 10, 30, 560, "10:10:31"}, Case{9, 59, 59, 700, "10:00:00"},
                        Case{23, 59, 59, 800, "00:00:00"}}) {
    platform::HeadlessPlatform p(at(2000, 1, 1, k.h, k.m, k.s, k.ms));
    Console c(p);
    EXPECT_EQ(c.time_text(), k.text) << k.text;
  }
}

TEST_F(ClockTest, ClockSecondsStepsAtTheTimerRateAndWrapsAtMidnight) {
  // From 23:59:59.800: each reading is the hundredths of the timer tick, which changes every
  // 86400000 / 1573040 ms (about 54.9); tick 0 of the next day starts at midnight.
  platform::HeadlessPlatform p(at(2000, 1, 1, 23, 59, 59, 800));
  Console c(p);
  struct Step {
    int64_t ms;  // the first millisecond that reads it
    float seconds;
  };
  std::vector<Step> steps;
  // Advances one millisecond at a time and records only changed readings, so each step holds the
  // first millisecond of its tick. The bound includes 420, where the last expected step begins.
  while (p.now_ms() <= 420) {
    const float now = c.clock_seconds();
    if (steps.empty() || steps.back().seconds != now) steps.push_back({p.now_ms(), now});
    p.wait_for_key(1);
  }
  // The start lies in tick 1573036, four ticks or 219.7 ms before midnight, hence 86399.78. The
  // next tick begins 164.8 ms before midnight, 35.2 ms after the start, so 36 is the first whole
  // millisecond to show it.
  const Step expected[] = {
      {0, 86399.78f}, {36, 86399.83f}, {91, 86399.89f}, {146, 86399.94f}, {200, 0.0f},
      {255, 0.05f},   {310, 0.10f},    {365, 0.16f},    {420, 0.21f},
  };
  // Must stop the test on a mismatch, since the loop below indexes both lists by the same number.
  ASSERT_EQ(steps.size(), std::size(expected));
  for (size_t k = 0; k < steps.size(); ++k) {
    EXPECT_EQ(steps[k].ms, expected[k].ms) << k;
    // The tolerance is less than half a hundredth, so a reading one hundredth off fails.
    EXPECT_NEAR(steps[k].seconds, expected[k].seconds, 0.004) << k;
  }
  // The readings ran past midnight, so the date has moved on from January 1.
  EXPECT_EQ(c.date_text(), "01-02-2000");
}

}  // namespace
}  // namespace verdanis::testing
