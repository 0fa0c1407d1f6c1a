// F10 pressed between any two steps of a roots screen that is still being drawn, a root-form
// card in its own relative viewport included: the clock shows on the whole screen as it would
// over a blank one, and the interrupted drawing finishes exactly as without it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "hub/start_program.hpp"
#include "roots/root_forms.hpp"
#include "roots/roots.hpp"
#include "screen_base/clock_window.hpp"
#include "screen_base/screen_helpers.hpp"
#include "support/picture_files.hpp"
#include "support/press_at_pump.hpp"

namespace verdanis::testing {
namespace {

using platform::Key;

constexpr int64_t kMorningMs = 9LL * 3600 * 1000;  // the headless platform's start
constexpr int64_t kLookAfterMs = 250;              // the clock is open then; ESC closes it at 500

struct ScreenRun {
  platform::Frame finished;  // the screen once it waits for its keys
  platform::Frame clock;     // while the clock is open
  int64_t pressed_ms = -1;
  int64_t pumps_on_entry = 0, pumps_drawn = 0;
  bool errors = false;
};

// The screen entered as the lesson enters it (F10 bound to the clock and armed), with F10
// pressed at the `pump`-th dispatch point (never, for 0).
ScreenRun run_screen(const std::function<void(Program&)>& screen, int64_t drawn_by_ms,
                     int64_t pump) {
  PressAtPump platform(pump, Key::F10);
  Console console(platform);
  Program program(console);
  ScreenRun run;
  platform.on_press = [&](int64_t ms) {
    run.pressed_ms = ms;
    platform.call_at(ms + kLookAfterMs, [&] { run.clock = *platform.frame(); });
  };
  platform.call_at(drawn_by_ms, [&] { run.pumps_drawn = platform.pumps; });
  platform.call_at(2900, [&] { run.finished = *platform.frame(); });
  platform.end_at(3000, -1);
  try {
    prepare_program(program);
    console.bind_key_trap(TrapKey::F10, [&program] { open_clock_window(program); });
    console.arm_key_trap(TrapKey::F10);
    run.pumps_on_entry = platform.pumps;
    screen(program);
  } catch (const platform::Shutdown&) {
  }
  for (const std::string& line : platform.trace_lines)
    run.errors |= line.find(" error ") != std::string::npos;
  return run;
}

// The clock opened over a blank graphics screen at the same time of day, as it looks
// kLookAfterMs later.
platform::Frame clock_alone(int64_t opened_ms) {
  // Pressed a millisecond in, once the trap is armed.
  platform::HeadlessPlatform platform({2000, 1, 1, kMorningMs + opened_ms - 1});
  Console console(platform);
  Program program(console);
  platform::Frame look;
  platform.press_at(1, {Key::F10, 0});
  platform.call_at(1 + kLookAfterMs, [&] { look = *platform.frame(); });
  platform.end_at(1 + kLookAfterMs + 10, -1);
  try {
    prepare_program(program);
    console.bind_key_trap(TrapKey::F10, [&program] { open_clock_window(program); });
    console.arm_key_trap(TrapKey::F10);
    for (;;)
      short_pause(console, 0);
  } catch (const platform::Shutdown&) {
  }
  return look;
}

TEST(ClockDuringDrawingTest, TheClockShowsWholeAndTheDrawingFinishesAsWithoutIt) {
  struct Case {
    const char* what;
    std::function<void(Program&)> screen;
    int64_t drawn_by_ms;  // the screen is drawn and waits for keys by then
  };
  const Case cases[] = {
      {"plant page", [](Program& p) { show_plant_parts_page(p); }, 1},
      {"root-forms menu with its four cards", [](Program& p) { run_root_forms_menu(p); }, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRun plain = run_screen(c.screen, c.drawn_by_ms, 0);
    ASSERT_FALSE(plain.errors);
    ASSERT_GT(plain.pumps_drawn - plain.pumps_on_entry, 100);
    int wrong = 0;
    for (int64_t pump = plain.pumps_on_entry + 1; pump <= plain.pumps_drawn && wrong < 3; ++pump) {
      const ScreenRun run = run_screen(c.screen, c.drawn_by_ms, pump);
      const bool clock_right =
          !run.errors && same_pixels(run.clock, clock_alone(run.pressed_ms), 504, 7, 639, 91);
      const bool finished_right = same_pixels(run.finished, plain.finished, 0, 0, 639, 199);
      if (!clock_right || !finished_right) {
        ++wrong;
        ADD_FAILURE() << "F10 at dispatch point " << pump << ": "
                      << (clock_right ? "" : "the clock is wrong ")
                      << (finished_right ? "" : "the screen finished differently");
      }
    }
  }
}

}  // namespace
}  // namespace verdanis::testing
