// The glossary and the F1 key-help box over a lesson screen, the whole program running: each
// lies over the picture, its text box and the menu, and leaves them exactly as they were.
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "glossary/glossary_screen.hpp"
#include "lessons/lesson_fixture.hpp"

namespace verdanis::testing {
namespace {

// A lesson screen to open the boxes over: the keys from the start of the lesson that lead to it,
// and the menu item the cursor is left on.
struct LessonScreen {
  const char* name;
  bool pea;
  std::vector<KeyEvent> keys;
  int cursor_item;
};

const std::array<std::string, 3> kHelpLines = {"Aide:       ", " Pressez la ", " touche [F1]"};

void PrintTo(const LessonScreen& s, std::ostream* os) {
  *os << s.name;
}

class LessonBoxesTest : public LessonTest, public ::testing::WithParamInterface<LessonScreen> {
 protected:
  using Pixels = std::vector<uint8_t>;
  Pixels pixels() const { return Pixels(frame().pixels.begin(), frame().pixels.end()); }
  static Pixels outside_help_lines(Pixels screen) {
    for (int y = 160; y < 184; ++y)
      std::fill_n(screen.begin() + y * 640 + 208, 96, 2);
    return screen;
  }
  KeyTrap::State trap_state(TrapKey key) { return console.keyboard().trap(key).state; }
};

TEST_P(LessonBoxesTest, KeyHelpAndGlossaryLeaveTheScreenAsTheyFoundIt) {
  const LessonScreen& screen = GetParam();
  screen.pea ? open_pea() : open_bean();
  for (const KeyEvent& k : screen.keys)
    press({k});
  Pixels before;
  then([&] { before = pixels(); });

  // F1: the key-help box; ESC closes it and reaches the menu, which does nothing with it.
  press({kF1});
  then([&] {
    EXPECT_EQ(shown_text(frame(), 22, 42, 35), "-------- Pressez une touche -------");
    EXPECT_NE(pixels(), before);
  });
  press({kEsc});
  then([&] {
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(trap_state(TrapKey::F1), KeyTrap::State::Armed) << "the menu's next pass";
  });

  // " Définitions Dico": the glossary over the lesson, F1 off while it is open.
  for (int item = screen.cursor_item; item != 5; item = item % 6 + 1)
    press({kRight});
  then([&] {
    EXPECT_EQ(label(),
              " D\x82"
              "finitions Dico");
    before = pixels();
  });
  press({kEnter});
  then([&] {
    EXPECT_EQ(glossary_bar_entry(frame()), 1);
    EXPECT_EQ(shown_text(frame(), 21, 27, 12), "touche [ESC]");
    EXPECT_EQ(trap_state(TrapKey::F1), KeyTrap::State::Off);
    EXPECT_EQ(trap_state(TrapKey::F10), KeyTrap::State::Armed);
  });
  press({kDown, kF1});  // F1 in the browser is one of its keys, not the key-help box
  then([&] {
    EXPECT_EQ(glossary_bar_entry(frame()), 2);
    EXPECT_EQ(glossary_definition(frame()), kTerms[1].lines);
  });
  press({kEsc});
  then([&] {
    // The browser writes the lesson's help lines again as it closes, whole cells: where a card
    // reaches down into their first pixel row, that row now shows the top of the letters.
    EXPECT_EQ(outside_help_lines(pixels()), outside_help_lines(before));
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(graphics_text(frame(), 21 + k, 27, 12), kHelpLines[k]);
    EXPECT_EQ(trap_state(TrapKey::F1), KeyTrap::State::Armed);
  });
  // The menu goes on from the same item.
  press({kRight});
  then([&] {
    EXPECT_EQ(cursor_item(), 6);
    EXPECT_EQ(label(), " Retour  au  Menu");
  });
  run();
  EXPECT_EQ(console.error_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    LessonScreens, LessonBoxesTest,
    ::testing::Values(LessonScreen{"BeanFirstPicture", false, {}, 1},
                      // The cards reach under the glossary's list panel and the microscope picture
                      // under its definition box; box D reaches the right edge of the screen.
                      LessonScreen{"BeanPicture4WithItsDiagram",
                                   false,
                                   {kEnter, kEnter, kEnter, kRight, kEnter},
                                   2},
                      LessonScreen{"PeaPicture8WithItsMicroscopeView",
                                   true,
                                   {kEnter, kEnter, kEnter, kRight, kRight, kRight, kEnter},
                                   4},
                      LessonScreen{"PeaPicture7BackFromPicture8",
                                   true,
                                   {kEnter, kEnter, kEnter, kRight, kRight, kEnter},
                                   3}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace verdanis::testing
