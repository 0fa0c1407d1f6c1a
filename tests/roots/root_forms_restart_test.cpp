// F1 restarts the roots lesson from wherever the root-forms menu is, even in the middle of
// drawing a card with its own viewport: the plant page comes back whole.
#include <gtest/gtest.h>

#include <vector>

#include "hub/start_program.hpp"
#include "roots/root_forms.hpp"
#include "roots/roots.hpp"
#include "screen_base/clock_window.hpp"
#include "support/press_at_pump.hpp"

namespace verdanis::testing {
namespace {

using platform::Key;
using platform::KeyEvent;

constexpr int64_t kMenuUpMs = 400;  // the menu and the definition page are drawn by then

struct Outcome {
  std::vector<uint8_t> pixels;    // the plant page once it waits for S
  int64_t pumps_before_menu = 0;  // once the traps are armed
  int64_t pumps_until_menu_up = 0;
  bool restarted = false;
};

void snapshot_at_end(PressAtPump& platform, Console& console, Outcome& run) {
  platform.call_at(2900, [&] {
    run.pixels.assign(console.screen().frame.pixels.begin(), console.screen().frame.pixels.end());
  });
  platform.end_at(3000, -1);
}

// The plant page as the main menu opens it.
Outcome plain_plant_page() {
  PressAtPump platform(0, Key::F1);
  Console console(platform);
  Program program(console);
  Outcome run;
  snapshot_at_end(platform, console, run);
  try {
    prepare_program(program);
    show_plant_parts_page(program);
  } catch (const platform::Shutdown&) {
  }
  return run;
}

// The menu entered as the lesson enters it, ENTER opening the first definition page, and F1
// pressed at the `pump`-th dispatch point. The restart goes on at the plant page, as the
// lesson's own loop does.
Outcome restart_from_menu(int64_t pump) {
  PressAtPump platform(pump, Key::F1);
  Console console(platform);
  Program program(console);
  Outcome run;
  platform.press_at(kMenuUpMs / 2, KeyEvent{Key::Enter, 0});
  platform.call_at(kMenuUpMs, [&] { run.pumps_until_menu_up = platform.pumps; });
  snapshot_at_end(platform, console, run);
  try {
    prepare_program(program);
    console.bind_key_trap(TrapKey::F1, [&program] { restart_roots_lesson(program); });
    console.arm_key_trap(TrapKey::F1);
    console.bind_key_trap(TrapKey::F10, [&program] { open_clock_window(program); });
    console.arm_key_trap(TrapKey::F10);
    run.pumps_before_menu = platform.pumps;
    try {
      run_root_forms_menu(program);
    } catch (const RestartRootsLesson&) {
      run.restarted = true;
      show_plant_parts_page(program);
    }
  } catch (const platform::Shutdown&) {
  }
  return run;
}

TEST(RootFormsRestartTest, F1AtAnyStepOfTheMenuBringsBackTheWholePlantPage) {
  const Outcome plain = plain_plant_page();
  const Outcome menu_up = restart_from_menu(0);
  ASSERT_FALSE(menu_up.restarted);
  ASSERT_GT(menu_up.pumps_until_menu_up, 100);
  int wrong = 0;
  for (int64_t pump = menu_up.pumps_before_menu + 1; pump <= menu_up.pumps_until_menu_up; ++pump) {
    const Outcome run = restart_from_menu(pump);
    EXPECT_TRUE(run.restarted) << "pressed at dispatch point " << pump;
    if (run.pixels != plain.pixels && ++wrong <= 3) {
      ADD_FAILURE() << "the plant page differs after F1 at dispatch point " << pump;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << menu_up.pumps_until_menu_up << " dispatch points";
}

}  // namespace
}  // namespace verdanis::testing
