#include <string>
#include <vector>

#include "roots/roots_fixture.hpp"

namespace verdanis::testing {
namespace {

class RootFunctionsTest : public RootsLessonTest {
 protected:
  // The "mode ..." events of the trace from `seconds` on.
  std::vector<std::string> modes_from(double seconds) const {
    std::vector<std::string> modes;
    for (const std::string& line : platform.trace_lines) {
      const size_t space = line.find(' ');
      if (std::stod(line.substr(0, space)) >= seconds && line.compare(space + 1, 5, "mode ") == 0) {
        modes.push_back(line.substr(space + 6));
      }
    }
    return modes;
  }
};

TEST_F(RootFunctionsTest, EveryCellOfThePage) {
  struct Text {
    int row, column;
    uint8_t attribute;
    std::string text;
  };
  const std::vector<Text> texts = {
      {4, 29, 0x1F, "FONCTIONS DES  RACINES"},
      {7, 15, 0x1A, "*  Elles fixent la plante au sol."},
      {9, 15, 0x1B, "*  Elles absorbent, dans le sol,les aliments"},
      {10, 15, 0x1B,
       "   n\x82"
       "cessaires \x85 la plante."},
      {12, 15, 0x1C, "*  Elles respirent."},
      {14, 15, 0x1D,
       "*  Elles conduisent la s\x8a"
       "ve."},
      {16, 15, 0x1E,
       "*  Les tubercules servent d'organes de r\x82"
       "serves."},
      {25, 1, 0x30,
       std::string(20, ' ') + "Pressez une touche pour page suivante..." + std::string(20, ' ')},
  };
  open_functions_page_at(1.0);
  at(3.0, [&] {
    ASSERT_EQ(frame().mode, platform::DisplayMode::Text);
    EXPECT_EQ(frame().border, 3);
    EXPECT_FALSE(console.screen().cursor_visible);
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) {
        // Cyan screen, blue panel, black shadow one cell right and one row down.
        uint8_t code = ' ';
        uint8_t attr = 0x30;
        if (row >= 3 && row <= 20 && column >= 10 && column <= 69) attr = 0x1F;
        if (column == 70 && row >= 4 && row <= 20) code = 0xDB;
        if (row == 21 && column >= 11 && column <= 70) code = 0xDF;
        for (const Text& t : texts) {
          const int i = column - t.column;
          if (row == t.row && i >= 0 && i < static_cast<int>(t.text.size())) {
            code = static_cast<uint8_t>(t.text[i]);
            attr = t.attribute;
          }
        }
        const platform::Cell cell = frame().cell(row, column);
        EXPECT_EQ(cell.code, code) << row << "," << column;
        EXPECT_EQ(cell.attribute, attr) << row << "," << column;
      }
    }
  });
  EXPECT_EQ(run_until(3.5), -1);
}

// No trap is armed on this page: any key, function keys and a lone Shift included, ends the
// wait, and the lesson goes on to the graphics screen of the root-forms menu (F1 does not lead
// back to the plant page).
struct Press {
  Key key;
  uint8_t code;
};
class RootFunctionsLeaveTest : public RootFunctionsTest,
                               public ::testing::WithParamInterface<Press> {};

TEST_P(RootFunctionsLeaveTest, AnyKeyLeavesThePageForTheGraphicsScreen) {
  open_functions_page_at(1.0);
  at(2.8, [&] { EXPECT_EQ(text(4, 29, 22), "FONCTIONS DES  RACINES"); });
  key_at(3.0, GetParam().key, GetParam().code);
  EXPECT_EQ(run_until(3.5), -1);
  const std::vector<std::string> modes = modes_from(3.0);
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes[0], "graphics");
  EXPECT_EQ(std::count(modes.begin(), modes.end(), "graphics"), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, RootFunctionsLeaveTest,
                         ::testing::Values(Press{Key::F1, 0}, Press{Key::F10, 0},
                                           Press{Key::Left, 0}, Press{Key::Character, 'a'},
                                           Press{Key::Character, ' '}, Press{Key::Shift, 0}));

}  // namespace
}  // namespace verdanis::testing
