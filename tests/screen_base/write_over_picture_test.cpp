#include "screen_base/write_over_picture.hpp"

#include <array>
#include <string>

#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

using Cell = std::array<uint8_t, 64>;

class WriteOverPictureTest : public ConsoleTest {
 protected:
  void SetUp() override { console.set_mode(GraphicsMode); }
  // The 64 pixels of a text cell (rows and columns from 1).
  Cell cell(int row, int column) const {
    Cell c{};
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        c[y * 8 + x] = pixel(8 * (column - 1) + x, 8 * (row - 1) + y);
    return c;
  }
  static Cell inverted(Cell c) {
    for (uint8_t& p : c)
      p ^= 1;
    return c;
  }
  // The cell as plain graphics text draws it: white glyph on black.
  Cell glyph(char ch) {
    console.write_at(25, 80, std::string(1, ch), false);
    const Cell c = cell(25, 80);
    console.draw_line(632, 192, 639, 199, 0, LineKind::FilledBox);
    return c;
  }
  void white_box(int x1, int y1, int x2, int y2) {
    console.draw_line(x1, y1, x2, y2, 1, LineKind::FilledBox);
  }
};

TEST_F(WriteOverPictureTest, LettersOnAWhiteBoxComeOutBlackOnWhite) {
  white_box(160, 32, 472, 104);
  write_over_picture(console, "Erreur", 10, 30);
  const std::string word = "Erreur";
  for (size_t i = 0; i < word.size(); ++i) {
    EXPECT_EQ(cell(10, 30 + static_cast<int>(i)), inverted(glyph(word[i]))) << word[i];
  }
  EXPECT_EQ(cell(10, 36), inverted(Cell{})) << "the box beyond the text is untouched";
}

TEST_F(WriteOverPictureTest, AcrossTheEdgeOfABoxEachCellDecidesForItself) {
  // Cells of columns 10-12 stand on the box, 13-14 on black. The box starts one pixel into
  // column 10, so its test pixel (the second of the top line) is white; column 13's is black.
  white_box(8 * 9 + 1, 8 * 4, 8 * 12 - 1, 8 * 6 - 1);
  write_over_picture(console, "abcde", 5, 10);
  EXPECT_EQ(cell(5, 10), inverted(glyph('a')));
  EXPECT_EQ(cell(5, 11), inverted(glyph('b')));
  EXPECT_EQ(cell(5, 12), inverted(glyph('c')));
  EXPECT_EQ(cell(5, 13), glyph('d'));
  EXPECT_EQ(cell(5, 14), glyph('e'));
}

TEST_F(WriteOverPictureTest, SpacesGiveWhiteCellsOnWhiteAndBlackOnBlack) {
  white_box(0, 0, 15, 7);  // cells (1,1) and (1,2)
  write_over_picture(console, "   ", 1, 1);
  EXPECT_EQ(cell(1, 1), inverted(Cell{}));
  EXPECT_EQ(cell(1, 2), inverted(Cell{}));
  EXPECT_EQ(cell(1, 3), Cell{});
}

TEST_F(WriteOverPictureTest, EmptyTextWritesNothing) {
  white_box(100, 40, 300, 90);
  const auto before = console.screen().frame.pixels;
  write_over_picture(console, "", 7, 15);
  EXPECT_EQ(console.screen().frame.pixels, before);
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(WriteOverPictureTest, FromTextModeItSwitchesToGraphicsFirst) {
  console.set_mode(TextMode);
  write_over_picture(console, "X", 6, 21);
  EXPECT_EQ(console.screen().mode(), GraphicsMode);
  EXPECT_EQ(cell(6, 21), glyph('X')) << "the cleared screen is black, so the letter stays white";
  EXPECT_EQ(console.error_count(), 0);
}

}  // namespace
}  // namespace verdanis::testing
