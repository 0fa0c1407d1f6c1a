/*
 * Checks the card of labels and the leader lines that draw_labelled_diagram puts over a lesson
 * picture, against a table for pictures 1 to 8. The parameterized tests run once per table entry:
 * they show the picture, draw the diagram and compare text rows, stroke ends and the area right of
 * the card. The later tests compare single pixels of the frame, what remains once the overlay
 * backing is put back, and how the diagram ends a microscope view. Where a test needs the undrawn
 * picture, it copies the pixels between show_picture and the drawing call.
 */
#include "lessons/labelled_diagram.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "lessons/lesson_picture_fixture.hpp"
#include "lessons/microscope.hpp"
#include "lessons/panel.hpp"

namespace verdanis::testing {
namespace {

struct CardLine {
  // Text cells, not pixels. The column may not be below 23, where the checked stretch of the card
  // begins.
  int row, column;
  std::string text;
};
struct LeaderEnd {
  int x, y;
  int colour;   // of the stroke that ends there
  // Picture 5 has one label but two entries: (150, 120) is the corner and (110, 120) the end on
  // the part.
  bool corner;  // where the next line of the same label starts: no part there
  // Added once to (x, y), it gives the pixel just past the end, which the stroke must have left
  // alone.
  int dx, dy;   // the direction of its last step
};
struct Diagram {
  int picture;
  std::vector<CardLine> labels;
  std::vector<LeaderEnd> ends;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Diagram; without it a failure would print the raw bytes of the struct.
void PrintTo(const Diagram& d, std::ostream* os) {
  *os << "picture " << d.picture;
}

const std::vector<Diagram>& diagrams() {
  // The literals are split after \x82 because a hex escape takes every hex digit that follows, and
  // the "d" of "dons" is one.
  static const std::vector<Diagram> kDiagrams = {
      {1, {{10, 24, "  Graine   "}}, {{150, 120, 1, false, -1, 1}}},
      {2,
       {{13, 23, " Les   deux"},
        {14, 23,
         " cotyl\x82"
         "dons"},
        {17, 23, " La  racine"},
        {18, 23, " principale"}},
       {{138, 109, 1, false, -1, 1}, {153, 116, 1, false, -1, 1}, {157, 133, 0, false, -1, 0}}},
      {3,
       {{6, 23, " Les   deux"},
        {7, 23,
         " cotyl\x82"
         "dons"},
        {9, 23, " La tigelle"},
        {14, 23, " Radicelles"},
        {17, 23, " La  racine"},
        {18, 23, " principale"}},
       {{110, 56, 1, false, -1, 1},
        {103, 46, 0, false, -1, 0},
        {120, 134, 1, false, -1, 0},
        {130, 70, 1, false, -1, 0},
        {140, 110, 1, false, -1, 0},
        {154, 100, 1, false, -1, -1}}},
      {4,
       {{4, 23, " Feuilles"},
        {6, 23, " Les   deux"},
        {7, 23,
         " cotyl\x82"
         "dons"},
        {9, 23, " La tigelle"},
        {11, 23, " Une peau de"},
        {12, 23, " la graine"},
        {14, 23, " Radicelles"},
        {17, 23, " La  racine"},
        {18, 23, " principale"}},
       {{159, 15, 0, false, -1, -1},
        {159, 59, 0, false, -1, 1},
        {106, 56, 0, false, -1, 1},
        {120, 134, 1, false, -1, 0},
        {128, 69, 0, false, -1, 0},
        {140, 110, 1, false, -1, 0},
        {156, 100, 0, false, -1, -1},
        {169, 85, 1, false, -1, 0}}},
      {5, {{10, 24, "  Graine   "}}, {{150, 120, 1, true, -1, 1}, {110, 120, 1, false, -1, 0}}},
      {6,
       {{13, 23, " La tigelle"}, {17, 23, " La  racine"}, {18, 23, " principale"}},
       {{131, 101, 1, false, -1, 0}, {116, 133, 1, false, -1, 0}}},
      {7,
       {{9, 23, " La tigelle"},
        {12, 23,
         " Cotyl\x82"
         "dons"},
        {14, 23, " Radicelles"},
        {17, 23, " La  racine"},
        {18, 23, " principale"}},
       {{111, 71, 1, false, -1, 0},
        {131, 111, 1, false, -1, 0},
        {111, 135, 1, false, -1, 0},
        {141, 95, 1, true, -1, 0},
        {110, 110, 1, false, -1, 1}}},
      {8,
       {{6, 23, " Feuilles"},
        {9, 23, " La tigelle"},
        {14, 23,
         " Cotyl\x82"
         "dons"},
        {16, 23, " La  racine"},
        {17, 23, " principale"},
        {19, 23, " Radicelles"}},
       {{146, 46, 1, false, -1, 0},
        {116, 70, 1, false, -1, 0},
        {110, 126, 1, false, -1, 0},
        {140, 110, 1, true, -1, 0},
        {110, 115, 1, false, -1, 1},
        {110, 150, 1, false, -1, 0}}},
  };
  return kDiagrams;
}

// WithParamInterface adds only GetParam(); the test base itself comes from LessonPictureTest.
class LabelledDiagramTest : public LessonPictureTest,
                            public ::testing::WithParamInterface<Diagram> {};

TEST_P(LabelledDiagramTest, CardCarriesTheLabelsOfThePictureAndNothingElse) {
  const Diagram& d = GetParam();
  show_picture(d.picture);
  draw_labelled_diagram(program);
  EXPECT_EQ(console.error_count(), 0);
  // The range takes in the highest label (row 4, picture 4) and the lowest (row 19, picture 8).
  // Rows without a label are compared too, with an empty string, so stray text is looked for as
  // well.
  for (int row = 4; row <= 19; ++row) {
    std::string expected = "";
    for (const CardLine& label : d.labels) {
      // The padding makes up for reading from column 23: "  Graine   " at column 24 gets one space
      // in front, and its 11 characters fill the 12 cells. A negative difference would become a
      // huge length and throw.
      if (label.row == row) expected = std::string(label.column - 23, ' ') + label.text;
    }
    EXPECT_TRUE(card_row_reads(row, 23, 12, expected))
        << "row " << row << ": " << card_text(row, 23, 12);
  }
}

TEST_P(LabelledDiagramTest, EachLeaderLineEndsOnThePartItNames) {
  const Diagram& d = GetParam();
  show_picture(d.picture);
  const Pixels picture = pixels();
  draw_labelled_diagram(program);
  for (const LeaderEnd& end : d.ends) {
    SCOPED_TRACE("end at (" + std::to_string(end.x) + "," + std::to_string(end.y) + ")");
    EXPECT_LT(end.x, kCard.x1);
    EXPECT_EQ(pixel(end.x, end.y), end.colour);
    // A corner is still checked for its colour and for lying left of the card, but the label's
    // next line goes on from it.
    if (end.corner) continue;
    // Index into a screen stored row by row, 640 pixels each. For picture 1 the end (150, 120)
    // with step (-1, 1) gives 121 * 640 + 149 = 77589.
    const int beyond = (end.y + end.dy) * 640 + end.x + end.dx;
    EXPECT_EQ(pixel(end.x + end.dx, end.y + end.dy), picture[beyond]) << "the line goes on";
    EXPECT_TRUE(ends_on_a_part(picture, end.x, end.y, end.colour));
  }
}

// With no microscope view counted as shown, the screen saved under an earlier one stays unused.
TEST_P(LabelledDiagramTest, DrawsNothingRightOfTheCardWhenNoViewIsShown) {
  const Diagram& d = GetParam();
  // Fills the backing buffer with a solid box, so that putting it back by mistake would show up
  // right of the card. show_picture has to follow, or the box would still be on the screen in the
  // copy taken for comparison.
  console.draw_line(280, 54, 477, 144, 1, LineKind::FilledBox);
  console.grab_block(280, 54, 477, 144, buffers().micro_backing_buffer);
  show_picture(d.picture);
  const Pixels before = pixels();
  draw_labelled_diagram(program);
  EXPECT_TRUE(same_in(before, kCard.x2 + 1, 0, 639, 199));
  EXPECT_EQ(lesson().micro_shown, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(files_read(), 0);
}

// Test names must be unique and alphanumeric, hence one such as Picture3 for each entry.
std::string picture_name(const ::testing::TestParamInfo<Diagram>& param) {
  return "Picture" + std::to_string(param.param.picture);
}

INSTANTIATE_TEST_SUITE_P(EightPictures, LabelledDiagramTest, ::testing::ValuesIn(diagrams()),
                         picture_name);

using LabelledDiagramCardTest = LessonPictureTest;

TEST_F(LabelledDiagramCardTest, FramedWithADropShadowAndInverted) {
  show_picture(6);
  draw_labelled_diagram(program);
  // '#' white, '.' black; x 168..181 and 274..281.
  const std::vector<std::string> top_left = {
      // y = 19 .. 23, x = 168 .. 175
      "........",  // above the card: the picture's black sky
      "..######",  // the card's first row is white
      "..##....",  // the frame's top edge
      "..##.###", "..##.###",
  };
  const std::vector<std::string> bottom_right = {
      // y = 156 .. 161, x = 274 .. 281
      "###.#.#.", "###.#.#.", "....#.#.", "#####.#.", "......#.", "........",
  };
  for (int i = 0; i < 5; ++i) {
    std::string row;
    for (int x = 168; x <= 175; ++x)
      row += pixel(x, 19 + i) ? '#' : '.';
    EXPECT_EQ(row, top_left[i]) << "y " << 19 + i;
  }
  for (int i = 0; i < 6; ++i) {
    std::string row;
    for (int x = 274; x <= 281; ++x)
      row += pixel(x, 156 + i) ? '#' : '.';
    EXPECT_EQ(row, bottom_right[i]) << "y " << 156 + i;
  }
}

// Putting the overlay backing back (as leaving the picture or choosing the diagram again does)
// removes the card and its lines, all but the stroke ends that run beyond the backing.
TEST_F(LabelledDiagramCardTest, RemovingTheCardLeavesOnlyTheStrokeEndsBeyondTheBacking) {
  struct Rect {
    int x1, y1, x2, y2;
    // Both edges belong to the rectangle: {103, 46, 109, 46} is a single row of 7 pixels.
    bool contains(Point p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
  };
  struct Case {
    int picture;
    // Where drawn pixels may remain; an empty list allows no changed pixel at all. In picture 4
    // the stroke ending at (159, 15) leaves its diagonal from (163, 19) upwards.
    std::vector<Rect> remnants;
  };
  const std::vector<Case> cases = {
      {1, {}},
      {2, {}},
      {3, {{103, 46, 109, 46}}},
      {4, {{159, 15, 163, 19}, {106, 53, 109, 56}}},
      {5, {}},
      {6, {}},
      {7, {}},
      {8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("picture " + std::to_string(c.picture));
    show_picture(c.picture);
    const Pixels before = pixels();
    draw_labelled_diagram(program);
    put_overlay_backing(program);
    std::vector<int> in_rect(c.remnants.size(), 0);
    for (Point p : changed_since(before)) {
      bool inside = false;
      for (size_t i = 0; i < c.remnants.size(); ++i) {
        if (c.remnants[i].contains(p)) inside = true, ++in_rect[i];
      }
      EXPECT_TRUE(inside) << "(" << p.x << "," << p.y << ") still drawn";
    }
    // The loop above would also pass if nothing at all were left, so each listed rectangle must
    // hold at least one changed pixel.
    for (int n : in_rect)
      EXPECT_GT(n, 0) << "a stroke end beyond the backing has gone";
  }
}

// Pictures with a microscope view: the diagram ends the view on the same picture.
TEST_F(LabelledDiagramCardTest, TheDiagramEndsTheMicroscopeViewOfItsPicture) {
  for (int picture : {1, 3, 5, 7, 8}) {
    SCOPED_TRACE("picture " + std::to_string(picture));
    // All passes share one fixture, so the marks left by the previous picture's view are cleared
    // first.
    lesson().micro_loaded = {0, 0, 0};
    show_picture(picture);
    const Pixels before = pixels();
    toggle_microscope_view(program);
    lesson().diagram_shown = 1;
    draw_labelled_diagram(program);
    EXPECT_EQ(lesson().micro_shown, (std::array<int, 4>{0, 0, 0, 0}));
    // Starts at 281 because column 280 belongs to the card as well; the loop below checks the
    // card's last column.
    EXPECT_TRUE(same_in(before, 281, 54, 477, 144)) << "the microscope picture is still there";
    // The card's last column is inverted with it, also where the backing of the microscope
    // picture has just been put.
    for (int y = kCard.y1; y <= kCard.y2; ++y) {
      // A picture pixel of 1 must read 0 under the card and the reverse. Outside rows 54 to 144
      // the column counts as black, so 1 is expected there.
      const int under = y >= 54 && y <= 144 ? before[y * 640 + kCard.x2] : 0;
      EXPECT_EQ(pixel(kCard.x2, y), 1 - under) << "y " << y;
    }
    // Removing the diagram brings nothing back.
    put_overlay_backing(program);
    // With the view already ended, this call must change nothing; the area compared spans both the
    // card and the microscope picture.
    restore_microscope_picture(program);
    EXPECT_TRUE(same_in(before, 110, 20, 477, 160));
  }
}

}  // namespace
}  // namespace verdanis::testing
