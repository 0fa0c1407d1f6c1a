// How often each waiting screen wakes the program: a screen that only waits for a key sleeps
// until it comes, one that moves wakes once a step of what moves, never at the ticks between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/main_menu.hpp"
#include "hub/start_program.hpp"
#include "screen_base/program.hpp"
#include "support/counting_platform.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

TEST(WaitingScreensTest, WakeOnlyWhenSomethingTheyShowCanChange) {
  CountingPlatform platform;
  platform.set_data_dir(VERDANIS_SOURCE_DIR "/data");
  Console console(platform);
  Program program(console);
  const struct Screen {
    const char* what;
    std::vector<KeyEvent> keys;  // from the screen before, 0.3 s apart
    int most_wakes;              // over the 5 s after it has settled
    int fewest_wakes = 0;
  } screens[] = {
      // The help ticker moves every 0.1 s: two clock steps.
      {"main menu", {}, 46, 45},
      {"bean lesson's menu", {{Key::Enter, 0}}, 0},
      {"key-help box", {{Key::F1, 0}}, 0},
      // The hands move once a second.
      {"clock window", {{Key::Escape, 0}, {Key::F10, 0}}, 5, 5},
      {"plant page",
       {{Key::Escape, 0},
        {Key::Left, 0},
        {Key::Enter, 0},
        {Key::Down, 0},
        {Key::Down, 0},
        {Key::Enter, 0}},
       0},
      {"glossary over it", {{Key::F1, 0}}, 0},
      {"root functions page", {{Key::Escape, 0}, {Key::Character, 's'}}, 0},
      {"root-forms menu", {{Key::Shift, 0}}, 0},
      {"definition page", {{Key::Enter, 0}}, 0},
      {"quit question", {{Key::Escape, 0}, {Key::Escape, 0}, {Key::Escape, 0}}, 0},
  };
  struct Seen {
    int before = -1, after = -1;
  };
  std::vector<Seen> seen(std::size(screens));
  double t = 1.0;
  for (size_t i = 0; i < std::size(screens); ++i) {
    for (const KeyEvent& key : screens[i].keys) {
      platform.press_at(ms(t), key);
      t += 0.3;
    }
    t += 1.5;  // settled
    platform.call_at(ms(t), [&, i] { seen[i].before = platform.waits; });
    t += 5.0;
    platform.call_at(ms(t), [&, i] { seen[i].after = platform.waits; });
  }
  platform.end_at(ms(t + 0.5), -1);
  EXPECT_EQ(run_to_exit([&] {
              prepare_program(program);
              open_main_menu(program);
            }),
            -1);
  for (size_t i = 0; i < std::size(screens); ++i) {
    const int wakes = seen[i].after - seen[i].before;
    EXPECT_LE(wakes, screens[i].most_wakes) << screens[i].what;
    EXPECT_GE(wakes, screens[i].fewest_wakes) << screens[i].what;
  }
  EXPECT_EQ(console.error_count(), 0);
}

}  // namespace
}  // namespace verdanis::testing
