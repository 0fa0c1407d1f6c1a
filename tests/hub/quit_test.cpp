/*
 * Drives the main menu's quit question with timed key presses and reads the answer off the screen.
 * Keys and checks are queued first and take effect only once the program runs, so their times set
 * the order.
 */
#include <string>

#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

class QuitTest : public ProgramTest {
 protected:
  bool question_shown() const {
    // The text fills columns 19 to 63; column 64 and the row below, shifted one column right (20
    // to 64), must hold the box's edge.
    return text(22, 19, 45) == " Voulez vous quitter  Oui/Non ?    [O] / [N] " &&
           attribute(22, 19) == 0x4F && text(23, 20, 45) == std::string(45, '\xdf') &&
           attribute(23, 64) == 0x30 && text(22, 64, 1) == "\xdb";
  }
};

TEST_F(QuitTest, CapitalAndSmallOEndTheProgramOnAColourlessClearedScreen) {
  // A yes ends the run, so each letter gets a platform and program of its own.
  for (const uint8_t o : {'O', 'o'}) {
    platform::HeadlessPlatform p;
    Console c(p);
    Program prog(c);
    p.press_at(1000, {Key::Escape});
    p.press_at(1500, {Key::Character, o});
    p.end_at(5000, -1);
    const int status = run_to_exit([&prog] {
      prepare_program(prog);
      open_main_menu(prog);
    });
    // The time limit would give -1, so 0 means the letter ended the program.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(c.screen().frame.mode, platform::DisplayMode::Text);
    EXPECT_FALSE(c.screen().frame.colour_enabled);
    for (const platform::Cell& cell : c.screen().frame.cells)
      ASSERT_EQ(cell.code, ' ');
  }
}

TEST_F(QuitTest, OtherKeysKeepTheQuestionAndNOrSmallNGoBack) {
  key_at(1.0, Key::Escape);
  at(1.4, [&] { EXPECT_TRUE(question_shown()); });
  double t = 1.5;
  // The presses fall at 1.6 to 2.0 s, before the check at 2.4.
  for (const Key key : {Key::Escape, Key::Enter, Key::Up, Key::F1, Key::F10})
    key_at(t += 0.1, key);
  at(2.4, [&] { EXPECT_TRUE(question_shown()); });
  key_at(2.5, Key::Character, 'n');
  at(3.0, [&] {
    EXPECT_FALSE(question_shown());
    EXPECT_EQ(attribute(14, 9), 0x4F);
  });
  // ENTER on item 4 asks the same question, and N still brings item 1 back.
  key_at(3.1, Key::Up);
  key_at(3.4, Key::Enter);
  at(3.8, [&] { EXPECT_TRUE(question_shown()); });
  key_at(3.9, Key::Character, 'N');
  at(4.3, [&] {
    EXPECT_EQ(attribute(14, 9), 0x4F);
    EXPECT_EQ(attribute(17, 9), 0x50);
  });
  EXPECT_EQ(run_until(5), -1);
}

}  // namespace
}  // namespace verdanis::testing
