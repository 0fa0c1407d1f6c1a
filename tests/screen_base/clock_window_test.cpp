/*
 * Runs the clock window over a patterned graphics screen on virtual time and checks what it shows,
 * what it sounds and what it leaves behind. Keys and looks are planned first at fixed seconds;
 * then a screen loop runs until the platform's planned end, and F10's trap opens the window from
 * inside that loop. Frames copied before, during and after are compared pixel by pixel, and the
 * ticks are read from the platform's trace. Cases that need two runs build a platform, console and
 * program of their own for each run.
 */
#include <array>
#include <string>
#include <vector>

#include "screen_base/clock_window.hpp"
#include "screen_base/screen_helpers.hpp"
#include "support/graphics_text.hpp"
#include "support/picture_files.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

constexpr int64_t kSecondMs = 1000;
constexpr int64_t kHourMs = 3600 * kSecondMs;

// The half added before the cast rounds to the nearest millisecond, so a product just under a
// whole number is not cut down by one. 10:10:29.9 gives 36,000,000 + 600,000 + 29,900 =
// 36,629,900.
int64_t time_of_day(int h, int m, double s) {
  return h * kHourMs + m * 60 * kSecondMs + static_cast<int64_t>(s * 1000 + 0.5);
}

// The clock's sounds in order, from the trace lines between two virtual times.
std::vector<int> tones_between(const std::vector<std::string>& lines, double from, double to) {
  std::vector<int> tones;
  for (const std::string& line : lines) {
    // Each trace line opens with its time in seconds, and stod stops at the space behind it. The
    // tone is read the same way from 11 characters on, the length of "sound note ", so "sound note
    // 999 7" yields 999.
    const double t = std::stod(line);
    const size_t at = line.find("sound note ");
    if (t >= from && t <= to && at != std::string::npos)
      tones.push_back(std::stoi(line.substr(at + 11)));
  }
  return tones;
}

// A graphics screen under the clock: a busy pattern, F10 bound and armed as the main menu does
// it, and a loop that reads keys with a pause between its steps.
class ClockWindowTest : public ProgramTest {
 protected:
  std::vector<KeyText> keys_read;

  // Few neighbouring pixels repeat in step, so a background put back shifted or with a gap differs
  // from the frame saved before. The pixels are written straight into the frame, hence the call to
  // touched().
  void paint_background() {
    platform::Frame& f = console.screen().frame;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 640; ++x)
        f.pixel(x, y) = (x / 3 + y) % 4 == 0 || (x * y) % 7 == 1 ? 1 : 0;
    }
    console.screen().touched();
  }
  void arm_clock() {
    console.bind_key_trap(TrapKey::F10, [&] { open_clock_window(program); });
    console.arm_key_trap(TrapKey::F10);
  }
  // The loop has no exit of its own; the platform's planned end unwinds it. A key that the clock
  // window did not use up lands in keys_read, which is how the tests notice one slipping through.
  [[noreturn]] void background() {
    paint_background();
    arm_clock();
    for (;;) {
      const KeyText key = console.poll_key();
      if (!key.empty()) keys_read.push_back(key);
      short_pause(console, 0);
    }
  }
  void start_at(int year, int month, int day, int64_t time_of_day_ms) {
    platform.set_start({year, month, day, time_of_day_ms});
  }
  // Allows a hand or mark to lie one pixel off in either direction. It reads x - 1 to x + 1 and y
  // - 1 to y + 1, so the point must not lie on the screen's edge.
  bool black_near(int x, int y) const {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (frame().pixel(x + dx, y + dy) == 0) return true;
      }
    }
    return false;
  }
  std::string date_shown() const { return graphics_text(frame(), 11, 67, 10, true); }
};

TEST_F(ClockWindowTest, AtTenPastTenTheHandsTheMarksAndTheDate) {
  // F10 at 0.2 s falls on 10:10:30.1 and the look at 0.35 s on 10:10:30.25, so the second hand
  // points straight down.
  start_at(1990, 12, 24, time_of_day(10, 10, 29.9));
  key_at(0.2, Key::F10);
  at(0.35, [&] {
    EXPECT_EQ(date_shown(), "24 12 1990");
    const struct {
      const char* what;
      int x, y;
      bool black;
    } points[] = {
        {"minute hand towards two o'clock", 601, 33, true},
        {"minute hand, middle", 586, 36, true},
        {"hour hand a little past ten", 550, 34, true},
        {"second hand straight down", 570, 58, true},
        {"second hand, middle", 570, 50, true},
        {"nothing at twelve inside the marks", 570, 25, false},
        {"nothing at ten beyond the hour hand", 540, 33, false},
        {"long mark at twelve", 570, 16, true},
        {"long mark at three, stretched to the pixels' aspect", 626, 40, true},
        {"white ground", 520, 20, false},
        {"date frame", 505, 84, true},
        {"window edge", 504, 84, false},
    };
    // Black points may be met by a neighbour, but white points are tested exactly: a line passing
    // close by must not fail them.
    for (const auto& p : points)
      EXPECT_EQ(p.black ? black_near(p.x, p.y) : frame().pixel(p.x, p.y) == 0, p.black) << p.what;
    // The hour hand turned 55 degrees from twelve (half a degree a minute past ten), black on
    // the white face, from its tip at the left to the centre.
    const std::vector<std::string> hour_hand = {
        "......................",  // y = 33, x = 548 to 569
        "..#...................",  //
        "...####...............",  //
        ".......###............",  //
        "..........###.........",  //
        ".............####.....",  //
        ".................###..",  //
        "....................##",  // y = 40
    };
    // No tolerance here: all 22 pixels of each of the eight rows must match.
    for (int y = 33; y <= 40; ++y) {
      std::string row;
      for (int x = 548; x <= 569; ++x)
        row += frame().pixel(x, y) == 0 ? '#' : '.';
      EXPECT_EQ(row, hour_hand[static_cast<size_t>(y - 33)]) << "y = " << y;
    }
  });
  run_screen(0.5, [&] { background(); });
}

// The picture at 3.0 s tells the outcomes apart. Had the second F10 been lost, or had it closed
// and reopened the window at once, 'x' would have left the bare background there.
TEST_F(ClockWindowTest, F10WhileItIsOpenOpensItAgainOnceClosed) {
  platform::Frame before;
  at(0.4, [&] { before = frame(); });
  key_at(0.5, Key::F10);
  key_at(1.5, Key::F10);  // captured while open
  key_at(2.5, Key::Character, 'x');
  bool open_again = false;
  at(3.0, [&] { open_again = !same_pixels(frame(), before, 504, 7, 639, 91); });
  key_at(4.0, Key::Character, 'y');
  run_screen(4.5, [&] { background(); });
  EXPECT_TRUE(open_again);
  EXPECT_TRUE(same_pixels(frame(), before, 0, 0, 639, 199));
  EXPECT_TRUE(keys_read.empty());
}

// Each case runs twice: once with the window open across the minute, once with it opened 0.3 s
// before the look. In the first case that is 57.2 s against 61.0 s, both seen at 61.3 s.
TEST_F(ClockWindowTest, HandsAfterTheMinuteTurnsAreThoseOfAWindowOpenedThen) {
  struct Case {
    const char* what;
    double open_at;              // seconds after 10:10:00
    double hold_from, hold_for;  // an F1 handler that holds the window up (0: none)
    double look_at;
  };
  const Case cases[] = {
      {"through second 00", 57.2, 0, 0, 61.3},
      {"held up by another handler over three minutes", 50.2, 52.0, 180, 233.3},
      {"through second 00 a second before midnight", 57.2, 0, 0, 61.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The start time hangs on the last word of the case's name, so rewording the name can move the
    // case away from midnight.
    const bool midnight = std::string(c.what).ends_with("midnight");
    const int64_t start = midnight ? time_of_day(23, 59, 0) : time_of_day(10, 10, 0);
    std::array<platform::Frame, 2> looks;
    for (int fresh = 0; fresh < 2; ++fresh) {
      platform::HeadlessPlatform local({1990, 12, 31, start});
      Console console_here(local);
      Program p(console_here);
      // The handler keeps the window from going on for up to hold_for seconds: pressed at 52 s, it
      // returns at 232 s, shortly before the look at 233.3 s.
      console_here.bind_key_trap(
          TrapKey::F1, [&] { console_here.wait_key_or_timeout(static_cast<int>(c.hold_for)); });
      console_here.bind_key_trap(TrapKey::F10, [&] { open_clock_window(p); });
      local.press_at(ms(fresh ? c.look_at - 0.3 : c.open_at), {Key::F10, 0});
      if (c.hold_for > 0 && !fresh) local.press_at(ms(c.hold_from), {Key::F1, 0});
      local.call_at(ms(c.look_at), [&] { looks[fresh] = *local.frame(); });
      local.end_at(ms(c.look_at + 0.1), -1);
      const int status = run_to_exit([&] {
        prepare_program(p);
        console_here.arm_key_trap(TrapKey::F1);
        console_here.arm_key_trap(TrapKey::F10);
        for (;;)
          short_pause(console_here, 0);
      });
      EXPECT_EQ(status, -1) << "the platform's end, not the program's";
    }
    // In the midnight case the two windows open on different days, so only the dial can be
    // compared.
    EXPECT_TRUE(same_pixels(looks[0], looks[1], 504, 7, 639, 76));  // the dial, above the date
  }
}

// The same scenarios in the morning and a second before midnight, where the time of day starts
// again at 0 and the date changes.
struct ClockStart {
  const char* name;
  int64_t time_of_day_ms;
};

class ClockWindowStartTest : public ClockWindowTest,
                             public ::testing::WithParamInterface<ClockStart> {};

TEST_P(ClockWindowStartTest, ClosingPutsBackEveryPixelAndEachOpeningTicksFromTheHighTone) {
  start_at(1990, 12, 31, GetParam().time_of_day_ms);
  platform::Frame before, after_first, after_second;
  std::string first_date, second_date;
  at(0.4, [&] { before = frame(); });
  // Opened between two changes of the second: three ticks, then two.
  key_at(0.7, Key::F10);
  at(1.0, [&] { first_date = date_shown(); });
  key_at(3.9, Key::Character, 'x');
  at(4.2, [&] { after_first = frame(); });
  key_at(4.7, Key::F10);
  at(5.0, [&] { second_date = date_shown(); });
  key_at(6.9, Key::Character, 'y');
  at(7.2, [&] { after_second = frame(); });
  EXPECT_EQ(run_screen(7.5, [&] { background(); }), -1);

  EXPECT_EQ(first_date, "31 12 1990");
  EXPECT_EQ(second_date, first_date);  // the face of the first opening, on the next day too
  EXPECT_TRUE(same_pixels(after_first, before, 0, 0, 639, 199));
  EXPECT_TRUE(same_pixels(after_second, before, 0, 0, 639, 199));
  EXPECT_TRUE(keys_read.empty());  // the keys that closed it were used up
  // From 9:00:00 the second changes at 1, 2 and 3 s, then at 5 and 6 s in the second opening. The
  // first opening ends on 1000, so a sequence carried over would go on with 500.
  EXPECT_EQ(tones_between(platform.trace_lines, 0.7, 3.9), (std::vector<int>{1000, 500, 1000}));
  EXPECT_EQ(tones_between(platform.trace_lines, 4.7, 6.9), (std::vector<int>{1000, 500}));
}

// Both key presses fall in the three-second wait between the steps. run_figure is given no start
// point and write_text no row or column, so a pen or cursor moved by the clock would show in the
// final frame.
TEST_P(ClockWindowStartTest, TheInterruptedScreenDrawsOnFromItsOwnPenAndCursor) {
  std::array<platform::Frame, 2> ends;
  for (int with_clock = 0; with_clock < 2; ++with_clock) {
    platform::HeadlessPlatform local({1990, 12, 31, GetParam().time_of_day_ms});
    Console c(local);
    Program p(c);
    if (with_clock) {
      local.press_at(ms(0.5), {Key::F10, 0});
      local.press_at(ms(2.5), {Key::Character, 'x'});
    }
    local.end_at(ms(5), -1);
    try {
      prepare_program(p);
      c.bind_key_trap(TrapKey::F10, [&] { open_clock_window(p); });
      c.arm_key_trap(TrapKey::F10);
      // Two steps that draw and write from where the one before ended, three seconds apart.
      c.plot(100, 150, 1);
      c.write_at(22, 1, "ab", false);
      // Just before midnight start + 3 lies past the 86,400 seconds of a day, a value the time of
      // day does not reach; clock_reached therefore needs the start as well.
      const float start = c.clock_seconds();
      while (!clock_reached(c, start, start + 3))
        short_pause(c, 0);
      c.run_figure("R20E5");
      c.write_text("cd", false);
    } catch (const platform::Shutdown&) {
      ADD_FAILURE() << "the steps did not end";
    }
    ends[with_clock] = *local.frame();
  }
  EXPECT_TRUE(same_pixels(ends[0], ends[1], 0, 0, 639, 199));
  // Equal frames alone would also pass if both runs went wrong alike; this pins the text itself.
  EXPECT_EQ(graphics_text(ends[1], 22, 1, 4), "abcd");
}

// GoogleTest builds the test names from this, so each name must be unique and hold only letters,
// digits and underscores.
std::string start_name(const ::testing::TestParamInfo<ClockStart>& start) {
  return start.param.name;
}

// From 23:59:58.9 midnight comes 1.1 s into the run, while the window is open in both scenarios
// (0.7 to 3.9 s and 0.5 to 2.5 s).
INSTANTIATE_TEST_SUITE_P(Starts, ClockWindowStartTest,
                         ::testing::Values(ClockStart{"morning", time_of_day(9, 0, 0)},
                                           ClockStart{"before_midnight",
                                                      time_of_day(23, 59, 58.9)}),
                         start_name);

}  // namespace
}  // namespace verdanis::testing
