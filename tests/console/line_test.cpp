// Points, lines, boxes and filled boxes: pixel placement, clipping and the pen.
#include "console/graphics_fixture.hpp"

namespace verdanis::testing {
namespace {

class LineTest : public GraphicsTest {};

// The expected pixels form a set, so a case fixes which pixels are white but not the order in
// which they are drawn.
struct LineCase {
  const char* what;
  int x1, y1, x2, y2;
  PixelSet expected;
};

TEST_F(LineTest, StepsTheMinorAxisAQuarterPixelEarlyAndTracesFromTheLeftEnd) {
  // The minor axis steps once the exact line has moved a quarter pixel. From (0,0) to (4,1) that
  // is at x = 1, where y is 0.25; from (0,0) to (10,1) y is 0.2 at x = 2 and 0.3 at x = 3, so the
  // step falls at 3. The y-major line starts at (0,4) and has moved 0.25 in x by y = 3.
  const LineCase cases[] = {
      {"x-major", 0, 0, 4, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"same line drawn backwards", 4, 1, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"long shallow line steps at x = 3",
       0,
       0,
       10,
       1,
       {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}},
      {"y-major rising, traced from its left end",
       1,
       0,
       0,
       4,
       {{0, 4}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"vertical", 5, 8, 5, 5, {{5, 5}, {5, 6}, {5, 7}, {5, 8}}},
      {"single point", 7, 7, 7, 7, {{7, 7}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    console.clear_screen();
    console.draw_line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(white_pixels(), c.expected);
    // The pen ends at the second point as given, even when tracing ran the other way: the
    // backwards line leaves it at (0,0).
    EXPECT_EQ(pen(), (Point{c.x2, c.y2}));
  }
}

struct Rect {
  int x1, y1, x2, y2;
};

struct ClipCase {
  const char* what;
  Rect viewport;
  int x1, y1, x2, y2;
  PixelSet expected;
};

// Both ends are included, and a range with from above to gives an empty set.
PixelSet row_of(int y, int from, int to) {
  PixelSet s;
  for (int x = from; x <= to; ++x)
    s.insert({x, y});
  return s;
}

// The first set is taken by value, so the caller's copy stays unchanged; pixels present in both
// appear once.
PixelSet join(PixelSet a, const PixelSet& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST_F(LineTest, ClipsToTheViewportRoundingCrossingsHalvesAwayFromZero) {
  // In the quarter case the visible part is retraced from (10,0) to (40,1), a rise of 1 in 30. It
  // reaches 0.25 after 7.5 pixels, so row 1 starts at x = 18, whereas the whole line would step at
  // x = 10. The line that misses the corner has x + y = 15, while every point of that viewport has
  // at least 20.
  const ClipCase cases[] = {
      // Crossing x = 10 at y = 18.5, which becomes 19; the clipped part is traced afresh.
      {"crossing at a half", {10, 10, 100, 100}, 0, 18, 20, 19, row_of(19, 10, 20)},
      // Crossing at y = 0.25, which becomes 0: the clipped part steps down later than the
      // whole line would.
      {"crossing at a quarter",
       {10, 0, 100, 100},
       0,
       0,
       40,
       1,
       join(row_of(0, 10, 17), row_of(1, 18, 40))},
      {"both ends outside",
       {10, 10, 20, 20},
       0,
       0,
       30,
       30,
       {{10, 10},
        {11, 11},
        {12, 12},
        {13, 13},
        {14, 14},
        {15, 15},
        {16, 16},
        {17, 17},
        {18, 18},
        {19, 19},
        {20, 20}}},
      {"passes outside a corner", {10, 10, 20, 20}, 0, 15, 15, 0, {}},
      {"wholly left of the viewport", {100, 50, 200, 150}, 10, 60, 50, 90, {}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the reset viewport, so the previous rectangle does not carry over.
    console.reset_viewport();
    console.clear_screen();
    console.set_viewport(c.viewport.x1, c.viewport.y1, c.viewport.x2, c.viewport.y2);
    console.draw_line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(white_pixels(), c.expected);
    EXPECT_EQ(pen(), (Point{c.x2, c.y2}));  // even when nothing was drawn
  }
  // Clipping is not a failure, even when the whole line is cut away.
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(LineTest, ContinuationsDrawAPolylineFromTheLastPoint) {
  console.draw_line(0, 0, 4, 1);
  console.draw_line_to(4, 4);
  console.draw_line_to(0, 4, 0);  // black, over the end of the last one
  // The vertical piece reached (4,4), but the black line back to (0,4) starts on that pixel and
  // clears it, leaving (4,3) as the lowest.
  EXPECT_EQ(white_pixels(), (PixelSet{{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
  EXPECT_EQ(pen(), (Point{0, 4}));
  EXPECT_EQ(graphics().drawing_colour, 0);
}

TEST_F(LineTest, BoxesAndFilledBoxesCoverTheirCornersInAnyOrder) {
  console.draw_line(6, 4, 2, 2, 1, LineKind::Box);
  EXPECT_EQ(rows_at(1, 1, 7, 5), (std::vector<std::string>{
                                     ".......",
                                     ".#####.",
                                     ".#...#.",
                                     ".#####.",
                                     ".......",
                                 }));
  // The pen takes the second corner as passed, not the lower right one after sorting.
  EXPECT_EQ(pen(), (Point{2, 2}));

  console.clear_screen();
  console.set_viewport(3, 3, 10, 10);
  console.draw_line(5, 0, 0, 5, 1, LineKind::FilledBox);  // clipped to the viewport
  // The box spans 0 to 5 on both axes and the viewport starts at 3, so a 3 by 3 square remains.
  EXPECT_EQ(white_pixels(), join(join(row_of(3, 3, 5), row_of(4, 3, 5)), row_of(5, 3, 5)));

  // Beyond all four edges of a small viewport: only the viewport is filled.
  console.clear_screen();
  console.set_viewport(3, 2, 6, 4);
  console.draw_line(9, 0, 0, 7, 1, LineKind::FilledBox);
  EXPECT_EQ(rows_at(1, 1, 7, 5), (std::vector<std::string>{
                                     ".......",
                                     "..####.",
                                     "..####.",
                                     "..####.",
                                     ".......",
                                 }));
}

TEST_F(LineTest, AnyNonZeroColourDrawsWhite) {
  console.draw_line(10, 10, 12, 10, 3);
  console.plot(20, 20, -7);
  console.plot(30, 30, 2);  // even: white all the same, not its lowest bit
  // The colour is stored as 1, not as the number passed.
  EXPECT_EQ(graphics().drawing_colour, 1);
  console.draw_line(40, 10, 41, 10, -4);
  EXPECT_EQ(white_pixels(),
            (PixelSet{{10, 10}, {11, 10}, {12, 10}, {20, 20}, {30, 30}, {40, 10}, {41, 10}}));
  EXPECT_EQ(graphics().drawing_colour, 1);
}

TEST_F(LineTest, PlotOutsideTheViewportOnlyMovesThePen) {
  console.set_viewport(100, 50, 200, 150);
  graphics().fx = 3;  // a turned figure string left a fraction
  console.plot(20, 20);
  EXPECT_TRUE(white_pixels().empty());
  EXPECT_EQ(pen(), (Point{20, 20}));
  // Even a plot that draws nothing discards the leftover fraction and puts fx back to 128.
  EXPECT_EQ(graphics().fx, 128);
  EXPECT_EQ(console.pixel_at(20, 20), -1);

  // The viewport's own corner can be drawn on, and coordinates still count from the screen's
  // origin, not from the viewport's.
  console.plot(100, 50);
  console.plot(101, 50, 0);
  EXPECT_EQ(console.pixel_at(100, 50), 1);
  EXPECT_EQ(console.pixel_at(101, 50), 0);
  EXPECT_EQ(graphics().drawing_colour, 0);
}

}  // namespace
}  // namespace verdanis::testing
