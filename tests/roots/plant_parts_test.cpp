/*
 * Checks the plant drawing at two levels. On a bare console the drawing is made once, and small
 * windows of its pixels and its five labels are compared with expected text. In the running
 * program the keys and checks are first queued with their times in seconds, and run_until then
 * plays them through. Those tests look at the finished page, send it keys that must leave it
 * untouched, and end it with S or s.
 */
#include <string>
#include <vector>

#include "console/graphics_fixture.hpp"
#include "roots/roots.hpp"
#include "roots/roots_fixture.hpp"

namespace verdanis::testing {
namespace {

// ---- the drawing on its own

class PlantDrawingTest : public GraphicsTest {};

// Small pieces of the drawing worked out by hand from its strokes ('#' white), each where a
// wrong primitive, a lost pen or a wrong order would show.
TEST_F(PlantDrawingTest, PiecesOfTheDrawingLandOnTheirPixels) {
  // The window has its top left pixel at (x0, y0) and one string for each pixel row. Its width is
  // taken from the first row, so the rows of a piece must be equally long.
  struct Piece {
    const char* what;
    int x0, y0;
    std::vector<std::string> rows;
  };
  const std::vector<Piece> pieces = {
      {"the bud's two arcs meet at its tip, one pixel apart",
       413,
       14,
       {"..............", "......#.##....", "....##....##.."}},
      {"the left midrib, run from the end of the line before it, reaches the leaf's tip",
       326,
       12,
       {"..#.........", "..#...##....", "..#.....####"}},
      {"the right midrib reaches the right leaf's tip",
       514,
       22,
       {".......####....#..", "...####........#..", "###............#.."}},
      {"the hatching between the two stem lines, on the odd columns",
       413,
       50,
       {".......##.#.#.#."}},
      {"the hatching goes on past the collar into the main root", 410, 100, {"....##.#.##..."}},
      {"the main root ends in one point", 411, 141, {".....#....", ".....#....", ".........."}},
      {"the ground line starts with a dash of six pixels",
       320,
       81,
       {"...................", "...######....######", "..................."}},
      {"and ends with one", 508, 82, {"#....######...", ".............."}},
  };
  // Queued before the drawing starts, so a poll inside draw_plant_parts would take it; the last
  // check finds it still waiting.
  platform.press(KeyEvent{Key::Character, 'S'});
  draw_plant_parts(console);
  for (const Piece& piece : pieces) {
    const int w = static_cast<int>(piece.rows[0].size());
    const int h = static_cast<int>(piece.rows.size());
    EXPECT_EQ(rows_at(piece.x0, piece.y0, w, h), piece.rows) << piece.what;
  }
  const std::vector<std::pair<int, std::string>> labels = {
      {4, "Feuilles _ _ _ _ _ _ _ _ _ _"},           {7, "Tige _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
      {10, "Collet  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"}, {13, "Radicelle _ _ _ _ _ _ _ _ _ _ _ _"},
      {16, "Racine  _ _ _ _ _ _ _ _ _ _ _ _ _ _ _"},
  };
  // Each label starts in column 15 and is read back for its own length, so the cells to its right
  // are not compared.
  for (const auto& [row, text] : labels) {
    EXPECT_EQ(graphics_text(console.screen().frame, row, 15, static_cast<int>(text.size())), text);
  }
  EXPECT_EQ(console.poll_key(), "S") << "the drawing reads no keys";
}

// ---- the page in the program

using PlantPageTest = RootsLessonTest;

TEST_F(PlantPageTest, FrameTitleAndKeyLine) {
  open_lesson_at(1.0);
  at(2.5, [&] {
    ASSERT_EQ(frame().mode, platform::DisplayMode::Graphics);
    // The text fills the 80 columns, three trailing blanks included, so a leftover at the end of
    // the row fails as well.
    EXPECT_EQ(gtext(25, 1, 80),
              "[F1] Affiche le dictionnaire  [ESC] Quitte le dictionnaire  [S] page suivante   ");
    EXPECT_EQ(gtext(21, 21, 38), " PARTIES CONSTITUTIVES  D 'UNE PLANTE ");
    // The frame's corners, and its bottom edge cut where the title's cells stand.
    for (const auto& [x, y] : {std::pair{100, 1},
                               {539, 1},
                               {100, 164},
                               {539, 164},
                               {159, 164},
                               {464, 164},
                               {100, 90},
                               {539, 90},
                               {320, 1}}) {
      EXPECT_EQ(frame().pixel(x, y), 1) << x << "," << y;
    }
    // Cells are 8 pixels wide and columns count from 1: the 38 cells from column 21 cover x = 20 *
    // 8 = 160 to 58 * 8 - 1 = 463. The edge is therefore dark there and lit again at 159 and 464.
    for (const int x : {160, 167, 463})
      EXPECT_EQ(frame().pixel(x, 164), 0) << x;
    // One pixel beyond a left and a right corner, so a frame that is too wide fails.
    EXPECT_EQ(frame().pixel(99, 1), 0);
    EXPECT_EQ(frame().pixel(540, 164), 0);
    EXPECT_EQ(program.glossary_origin, 1);
    EXPECT_EQ(trap(TrapKey::F1).state, KeyTrap::State::Armed);
    EXPECT_EQ(trap(TrapKey::F10).state, KeyTrap::State::Armed);
  });
  EXPECT_EQ(run_until(3), -1);
}

// Every key but S and s is read and dropped; either of those two leaves for the next page
// with both traps off.
class PlantPageKeysTest : public PlantPageTest, public ::testing::WithParamInterface<char> {};

TEST_P(PlantPageKeysTest, OnlySLeavesThePage) {
  struct Press {
    Key key;
    uint8_t code;
  };
  // F1 and F10 are left out because their traps are armed on this page. 'T' is the code next to
  // 'S'.
  const std::vector<Press> ignored = {
      {Key::Escape, 0},      {Key::Enter, 0},       {Key::Up, 0},          {Key::Down, 0},
      {Key::Left, 0},        {Key::Right, 0},       {Key::F2, 0},          {Key::Character, 'x'},
      {Key::Character, 'T'}, {Key::Character, ' '}, {Key::Character, '5'}, {Key::Character, 0xE1},
      {Key::Backspace, 0},   {Key::Tab, 0},         {Key::Shift, 0},
  };
  open_lesson_at(1.0);
  std::vector<uint8_t> page;
  at(2.5, [&] { page.assign(frame().pixels.begin(), frame().pixels.end()); });
  double t = 3.0;
  for (const Press& p : ignored) {
    key_at(t, p.key, p.code);
    // The check runs after the loop has moved on, so t is copied; page is taken by reference
    // because it is filled only at 2.5.
    at(t + 0.2, [&, t] {
      ASSERT_EQ(frame().mode, platform::DisplayMode::Graphics) << t;
      EXPECT_TRUE(std::equal(page.begin(), page.end(), frame().pixels.begin())) << t;
      // An unchanged picture alone would not show that the key was read; a key still queued could
      // act later.
      EXPECT_TRUE(console.keyboard().queue.empty()) << t;
    });
    t += 0.3;
  }
  // Fifteen ignored keys, 0.3 s apart from 3.0, put this one at 7.5; the next page is checked at
  // 7.8 and the run ends at 8.0.
  key_at(t, Key::Character, static_cast<uint8_t>(GetParam()));
  at(t + 0.3, [&] {
    EXPECT_EQ(frame().mode, platform::DisplayMode::Text);
    EXPECT_EQ(text(4, 29, 22), "FONCTIONS DES  RACINES");
    EXPECT_EQ(trap(TrapKey::F1).state, KeyTrap::State::Off);
    EXPECT_EQ(trap(TrapKey::F10).state, KeyTrap::State::Off);
  });
  EXPECT_EQ(run_until(t + 0.5), -1);
}

INSTANTIATE_TEST_SUITE_P(BothCases, PlantPageKeysTest, ::testing::Values('S', 's'));

}  // namespace
}  // namespace verdanis::testing
