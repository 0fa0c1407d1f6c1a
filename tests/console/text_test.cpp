/*
 * Checks how written text lands on an 80-column, 25-row screen: wrapping, scrolling, clearing,
 * colours and the cursor, in text mode and in graphics mode. A test positions the cursor, writes
 * with or without a line end, then reads the result back from rows, attributes or pixels. Rows 1
 * to 24 form the window that scrolls, and row 25 stays put. The console keeps mode, colours and
 * cursor between calls, so the order of calls within a test matters. Rejected calls are run from a
 * table and compared with a copy of the screen taken beforehand.
 */
#include <string>

#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

class TextTest : public ConsoleTest {
 protected:
  void SetUp() override { console.set_mode(TextMode); }
  // Rows 1..25 each start with a letter naming the row, so scrolling shows.
  void label_rows() {
    for (int row = 1; row <= 25; ++row) {
      console.move_cursor(row, 1);
      // Row 1 gets 'A', row 24 'X' and row 25 'Y'. The false argument matters on row 25, where a
      // line end would scroll the labels just written.
      console.write_text(std::string(1, static_cast<char>('A' + row - 1)), false);
    }
  }
};

TEST_F(TextTest, LineEndOnRow25FillsItScrollsTheWindowAndStopsOnRow24) {
  label_rows();
  console.set_colour(15, 3);
  console.move_cursor(25, 1);
  console.write_text(std::string(80, '*'), true);
  EXPECT_EQ(row_text(25), std::string(80, '*'));
  // Background 3 goes in the high four bits and foreground 15 in the low four: (3 << 4) | 15 =
  // 0x3F.
  EXPECT_EQ(attribute(25, 80), 0x3F);
  EXPECT_EQ(row_text(1)[0], 'B');  // rows 1-24 moved up one row
  EXPECT_EQ(row_text(23)[0], 'X');
  EXPECT_EQ(row_text(24), std::string(80, ' '));
  EXPECT_EQ(attribute(24, 1), 0x3F);  // the row brought in has the current colours
  EXPECT_EQ(cursor_row(), 24);
  EXPECT_EQ(cursor_column(), 1);
}

TEST_F(TextTest, LineEndOnRow24ScrollsRowsAboveButNotRow25) {
  label_rows();
  console.move_cursor(24, 1);
  console.write_text("end", true);
  EXPECT_EQ(row_text(23).substr(0, 3), "end");
  EXPECT_EQ(row_text(1)[0], 'B');
  EXPECT_EQ(row_text(25)[0], 'Y');
  EXPECT_EQ(cursor_row(), 24);
}

TEST_F(TextTest, TwentyFiveBlankLinesScrollTheWindowAwayButKeepRow25) {
  label_rows();
  console.move_cursor(7, 12);
  // The first line does not fit at column 12, so it goes to row 8. The 17th fills row 24, and from
  // there on each line end scrolls: nine scrolls in all, enough to push out the labels left on
  // rows 1 to 7.
  for (int i = 0; i < 25; ++i)
    console.write_text(std::string(80, ' '), true);
  for (int row = 1; row <= 24; ++row)
    EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
  EXPECT_EQ(row_text(25)[0], 'Y');
}

TEST_F(TextTest, TextThatDoesNotFitStartsOnTheNextRow) {
  console.move_cursor(10, 60);
  // Columns 60 to 80 hold 21 characters, so these 31 move to row 11 as a whole instead of being
  // split.
  console.write_text(std::string(31, 'x'), false);
  EXPECT_EQ(row_text(10), std::string(80, ' '));
  EXPECT_EQ(row_text(11).substr(0, 32), std::string(31, 'x') + " ");
}

TEST_F(TextTest, FullRowLeavesAPendingWrapThatTheNextWriteTakes) {
  console.move_cursor(3, 1);
  console.write_text(std::string(80, 'a'), false);
  EXPECT_EQ(cursor_row(), 3);
  // Column 81 is off the screen and marks the pending wrap: the cursor stays on the full row until
  // more text arrives.
  EXPECT_EQ(cursor_column(), 81);
  console.write_text("b", false);
  EXPECT_EQ(row_text(4)[0], 'b');
  // A line end after a full row goes down one row, not two.
  console.move_cursor(6, 1);
  console.write_text(std::string(80, 'c'), true);
  EXPECT_EQ(cursor_row(), 7);
  EXPECT_EQ(cursor_column(), 1);
}

TEST_F(TextTest, PendingWrapOnTheLastRowsScrollsFirst) {
  for (const int row : {24, 25}) {
    // Labels are written afresh for the second pass, since the first one scrolled them. Column 1
    // is enough, as the checks read just the first character of a row.
    label_rows();
    console.move_cursor(row, 1);
    console.write_text(std::string(80, 'a'), false);
    console.write_text("b", false);
    EXPECT_EQ(row_text(1)[0], 'B') << row;
    EXPECT_EQ(row_text(24)[0], 'b') << row;
    // Starting on row 25, the full row of 'a' stays there while 'b' goes to row 24. Starting on
    // row 24, the 'a' row scrolls up to row 23 and the label 'Y' is untouched.
    EXPECT_EQ(row_text(25)[0], row == 25 ? 'a' : 'Y') << row;
  }
}

TEST_F(TextTest, ClearScreenKeepsRow25) {
  label_rows();
  console.set_colour(0, 5);
  console.clear_screen();
  EXPECT_EQ(row_text(1), std::string(80, ' '));
  EXPECT_EQ(attribute(24, 80), 0x50);
  EXPECT_EQ(row_text(25)[0], 'Y');
  // Row 25 keeps the colours its label was written in, before set_colour: foreground 7 on
  // background 0.
  EXPECT_EQ(attribute(25, 1), 0x07);
  EXPECT_EQ(cursor_row(), 1);
}

TEST_F(TextTest, AttributeCarriesBlinkBackgroundAndForeground) {
  console.set_colour(20, 13);
  console.move_cursor(1, 1);
  console.write_text("x", false);
  // Foreground 20 is 16 + 4: the 16 becomes the blink bit 0x80 and 4 remains. Background 13 keeps
  // its low three bits, 5. Together they give 0xD4.
  EXPECT_EQ(attribute(1, 1), 0x80 | (5 << 4) | 4);
}

TEST_F(TextTest, SetModeToTheSameModeChangesNothing) {
  label_rows();
  console.set_colour(15, 3, 3);
  console.set_mode(TextMode);
  EXPECT_EQ(row_text(5)[0], 'E');
  EXPECT_EQ(console.screen().frame.border, 3);
  console.set_mode(TextMode, false);  // the colourless screen is another mode: cleared
  EXPECT_EQ(row_text(5)[0], ' ');
  EXPECT_EQ(console.screen().frame.border, 0);
}

// The name also serves as the test's suffix, so it must be unique and made of letters, digits and
// underscores. The call is a plain function pointer, so its lambda cannot capture anything.
struct BadCall {
  const char* name;
  void (*call)(Console&);
};

class TextErrorTest : public ConsoleTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(TextErrorTest, RaisesFiveAndChangesNothing) {
  // rfind with position 0 tests for a prefix: a name starting with "graphics" runs its call in
  // graphics mode, the others in text mode.
  console.set_mode(std::string(GetParam().name).rfind("graphics", 0) == 0 ? GraphicsMode
                                                                          : TextMode);
  console.move_cursor(5, 5);
  // This has to be a copy, because screen() gives access to the live state that the call could
  // alter. Cases such as border_16 and visible_2 pair one bad argument with valid ones, so a call
  // that stored the valid ones before failing would show up here.
  const Screen before = console.screen();
  GetParam().call(console);
  EXPECT_EQ(console.last_error(), kInvalidCall);
  EXPECT_EQ(console.screen().cursor_row, before.cursor_row);
  EXPECT_EQ(console.screen().cursor_column, before.cursor_column);
  EXPECT_EQ(console.screen().attribute, before.attribute);
  EXPECT_EQ(console.screen().frame.border, before.frame.border);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TextErrorTest,
    ::testing::Values(BadCall{"graphics_colour", [](Console& c) { c.set_colour(1, 0); }},
                      BadCall{"foreground_32", [](Console& c) { c.set_colour(32, 0); }},
                      BadCall{"background_16", [](Console& c) { c.set_colour(1, 16); }},
                      BadCall{"border_16", [](Console& c) { c.set_colour(1, 1, 16); }},
                      BadCall{"row_26", [](Console& c) { c.move_cursor(26, 1); }},
                      BadCall{"row_0", [](Console& c) { c.move_cursor(0, 1); }},
                      BadCall{"column_81", [](Console& c) { c.move_cursor(1, 81); }},
                      BadCall{"visible_2", [](Console& c) { c.move_cursor(1, 1, 2); }},
                      BadCall{"size_40", [](Console& c) { c.set_text_size(40, 25); }}),
    [](const ::testing::TestParamInfo<BadCall>& call) { return std::string(call.param.name); });

class GraphicsTextTest : public ConsoleTest {
 protected:
  void SetUp() override { console.set_mode(GraphicsMode); }
};

TEST_F(GraphicsTextTest, CharactersBlankWholeCellsWhiteOnBlack) {
  std::fill(console.screen().frame.pixels.begin(), console.screen().frame.pixels.end(), 1);
  console.move_cursor(2, 3);
  console.write_text(" ", false);
  // A cell is 8 by 8 pixels, so row 2, column 3 covers y from (2 - 1) * 8 = 8 to 15 and x from (3
  // - 1) * 8 = 16 to 23. The pixels checked afterwards lie just left, right and below.
  for (int y = 8; y < 16; ++y) {
    for (int x = 16; x < 24; ++x)
      EXPECT_EQ(pixel(x, y), 0) << x << "," << y;
  }
  EXPECT_EQ(pixel(15, 8), 1);
  EXPECT_EQ(pixel(24, 8), 1);
  EXPECT_EQ(pixel(16, 16), 1);
  // The drawing state is not touched by text.
  EXPECT_EQ(console.screen().graphics.last_point, (Point{320, 100}));
}

TEST_F(GraphicsTextTest, ALineEndAboveRow24OnlyMovesTheCursor) {
  console.move_cursor(5, 10);
  console.write_text(" ", true);
  EXPECT_EQ(cursor_row(), 6);
  EXPECT_EQ(cursor_column(), 1);
}

TEST_F(GraphicsTextTest, ScrollMovesPixelRowsOfTheWindowAndKeepsRow25) {
  auto& px = console.screen().frame.pixels;
  console.screen().frame.pixel(0, 8) = 1;    // text row 2
  console.screen().frame.pixel(5, 190) = 1;  // text row 24
  console.screen().frame.pixel(7, 195) = 1;  // text row 25
  console.move_cursor(25, 1);
  // Empty text with a line end on row 25 scrolls without drawing, so the three marks are the only
  // white pixels. The window moves up 8 pixel rows: y 8 becomes 0 and 190 becomes 182, while y 195
  // lies in row 25 and stays.
  console.write_text("", true);
  EXPECT_EQ(pixel(0, 0), 1);
  EXPECT_EQ(pixel(5, 182), 1);
  EXPECT_EQ(pixel(5, 190), 0);
  EXPECT_EQ(pixel(7, 195), 1);
  // A total of three shows that the scroll neither left a copy behind nor lost a mark.
  EXPECT_EQ(std::count(px.begin(), px.end(), 1), 3);
}

TEST_F(GraphicsTextTest, ClearScreenBlanksAllRowsAndResetsThePen) {
  std::fill(console.screen().frame.pixels.begin(), console.screen().frame.pixels.end(), 1);
  // Pen and colour are moved off their defaults first, otherwise the reset could not be told from
  // doing nothing.
  console.screen().graphics.last_point = {3, 4};
  console.screen().graphics.drawing_colour = 0;
  console.move_cursor(9, 9);
  console.clear_screen();
  const auto& px = console.screen().frame.pixels;
  // Unlike in text mode, row 25 is blanked too.
  EXPECT_EQ(std::count(px.begin(), px.end(), 1), 0);
  EXPECT_EQ(console.screen().graphics.last_point, (Point{320, 100}));
  EXPECT_EQ(console.screen().graphics.drawing_colour, 1);
  EXPECT_EQ(cursor_row(), 1);
}

TEST_F(GraphicsTextTest, SetModeGraphicsAgainKeepsThePicture) {
  console.screen().frame.pixel(10, 10) = 1;
  console.set_mode(GraphicsMode);
  EXPECT_EQ(pixel(10, 10), 1);
}

}  // namespace
}  // namespace verdanis::testing
