// The root-forms menu inside the roots lesson: the key that leaves the functions page, F1's
// restart at the plant page, and the way back to the main menu.
#include <algorithm>
#include <string>
#include <vector>

#include "roots/root_forms_fixture.hpp"
#include "roots/roots_fixture.hpp"

namespace verdanis::testing {
namespace {

const std::string kPlantTitle = " PARTIES CONSTITUTIVES  D 'UNE PLANTE ";

class RootFormsLessonTest : public RootsLessonTest {
 protected:
  int chirps() const { return chirp_count(platform.trace_lines); }
  bool at_plant_page() const {
    return frame().mode == platform::DisplayMode::Graphics && gtext(21, 21, 38) == kPlantTitle;
  }
  bool at_main_menu() const {
    return frame().mode == platform::DisplayMode::Text && text(11, 18, 4) == "Menu";
  }
  void restart_from_the_clock_window(bool definition_page);
};

// The key that ends the functions page's wait stays queued and is the menu's first key.
TEST_F(RootFormsLessonTest, TheKeyThatLeavesTheFunctionsPageActsInTheMenu) {
  struct Case {
    Key key;
    uint8_t code;
    bool page;      // the definition page of "FASCICULEE  " is open
    int bar;        // else: where the bar stands, 0 when the lesson has ended
    int chirps;     // since the menu opened, its own chirp included
    Key leave_key;  // what then brings the main menu back
  };
  const std::vector<Case> cases = {
      {Key::Enter, 0, true, 1, 2, Key::Escape},
      {Key::Escape, 0, false, 0, 2, Key::Shift},
      {Key::Down, 0, false, 2, 2, Key::Escape},
      {Key::Left, 0, false, 5, 2, Key::Escape},
      {Key::F1, 0, false, 1, 1, Key::Escape},
      {Key::F10, 0, false, 1, 1, Key::Escape},
      {Key::Character, 'a', false, 1, 1, Key::Escape},
      {Key::Character, '2', false, 1, 2, Key::Escape},
  };
  double t = 1.0;
  int chirps_before = 0;
  size_t checked = 0;
  for (const Case& k : cases) {
    open_functions_page_at(t);
    at(t + 1.4, [&] { chirps_before = chirps(); });
    key_at(t + 1.5, k.key, k.code);
    at(t + 2.0, [&, k] {
      EXPECT_EQ(chirps() - chirps_before, k.chirps) << int(k.key);
      if (k.bar == 0) {
        EXPECT_TRUE(at_main_menu()) << int(k.key);
        return;
      }
      ASSERT_EQ(frame().mode, platform::DisplayMode::Graphics) << int(k.key);
      EXPECT_EQ(definition_page_open(frame()), k.page) << int(k.key);
      if (k.page) {
        EXPECT_EQ(graphics_text(frame(), 16, 21, 50, true),
                  "          Se dit d'une racine o\x97 il est impossible");
      } else {
        EXPECT_EQ(root_forms_bar_item(frame()), k.bar) << int(k.key);
      }
    });
    if (k.page) key_at(t + 2.1, Key::Character, 'x');
    key_at(t + 2.3, k.leave_key);
    at(t + 2.8, [&, k] {
      EXPECT_TRUE(at_main_menu()) << int(k.key);
      ++checked;
    });
    t += 3.0;
  }
  EXPECT_EQ(run_until(t), -1);
  EXPECT_EQ(checked, cases.size());
}

TEST_F(RootFormsLessonTest, F1OnADefinitionPageRestartsTheLessonAtThePlantPage) {
  open_functions_page_at(1.0);
  key_at(2.5, Key::Enter);  // leaves the functions page, then opens the first definition
  at(3.0, [&] { EXPECT_TRUE(definition_page_open(frame())); });
  key_at(3.2, Key::F1);
  at(3.8, [&] {
    EXPECT_TRUE(at_plant_page());
    EXPECT_EQ(program.glossary_origin, 1);
    EXPECT_EQ(trap(TrapKey::F1).state, KeyTrap::State::Armed);
  });
  key_at(4.0, Key::Character, 'S');
  at(4.5, [&] { EXPECT_EQ(text(4, 29, 22), "FONCTIONS DES  RACINES"); });
  key_at(4.6, Key::Down);
  at(5.2, [&] {
    EXPECT_EQ(root_forms_bar_item(frame()), 2);
    EXPECT_FALSE(definition_page_open(frame()));
  });
  EXPECT_EQ(run_until(5.5), -1);
}

// With the clock window open over the menu or a definition page, F10 again (caught for later)
// and then F1: the restart abandons the clock window, and the caught press with it, so the
// plant page comes at once; F10 then opens the clock over it.
void RootFormsLessonTest::restart_from_the_clock_window(bool definition_page) {
  const auto clock_open = [&] { return graphics_text(frame(), 11, 67, 10, true) == "01 01 2000"; };
  open_functions_page_at(1.0);
  // Leaves the functions page; in the menu ENTER opens a definition, 'a' does nothing.
  key_at(2.5, definition_page ? Key::Enter : Key::Character, definition_page ? 0 : 'a');
  key_at(3.0, Key::F10);
  at(3.5, [&] {
    EXPECT_EQ(definition_page_open(frame()), definition_page);
    EXPECT_TRUE(clock_open());
  });
  key_at(3.6, Key::F10);
  key_at(3.8, Key::F1);
  at(4.4, [&] {
    EXPECT_TRUE(at_plant_page());
    EXPECT_FALSE(clock_open());
    EXPECT_EQ(trap(TrapKey::F10).state, KeyTrap::State::Armed);
  });
  key_at(4.6, Key::F10);
  at(5.1, [&] { EXPECT_TRUE(clock_open()); });
  EXPECT_EQ(run_until(5.5), -1);
}

TEST_F(RootFormsLessonTest, F1FromTheClockOverTheMenuDropsTheF10CaughtMeanwhile) {
  restart_from_the_clock_window(false);
}

TEST_F(RootFormsLessonTest, F1FromTheClockOverADefinitionDropsTheF10CaughtMeanwhile) {
  restart_from_the_clock_window(true);
}

// Six hundred restarts by F1 in a row (from the menu and from a definition page), then
// restarts and returns through the main menu in turn: the menu always waits at the same depth
// of the call stack.
TEST_F(RootFormsLessonTest, AThousandRestartsAndReturnsKeepTheStackFlat) {
  std::vector<uintptr_t> depths;
  int wrong_places = 0;
  double t = 1.0;
  open_lesson_at(t);
  t += 0.6;  // the plant page is up
  for (int round = 0; round < 1000; ++round) {
    const bool restart = round < 600 || round % 2 == 0;
    key_at(t + 0.1, Key::Character, 'S');
    key_at(t + 0.5, restart && round % 3 == 0 ? Key::Enter : Key::Down);
    at(t + 0.9, [&] {
      volatile char probe = 0;
      depths.push_back(reinterpret_cast<uintptr_t>(&probe));
      wrong_places += frame().mode != platform::DisplayMode::Graphics;
    });
    if (restart) {
      key_at(t + 1.0, Key::F1);
      at(t + 1.5, [&] { wrong_places += !at_plant_page(); });
      t += 1.6;
    } else {
      key_at(t + 1.0, Key::Escape);
      at(t + 1.3, [&] { wrong_places += !at_main_menu(); });
      open_lesson_at(t + 1.4);
      t += 2.0;
    }
  }
  EXPECT_EQ(run_until(t), -1);
  EXPECT_EQ(wrong_places, 0);
  ASSERT_EQ(depths.size(), 1000u);
  const auto [low, high] = std::minmax_element(depths.begin(), depths.end());
  EXPECT_LT(*high - *low, 4096u);
}

}  // namespace
}  // namespace verdanis::testing
