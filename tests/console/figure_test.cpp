// Figure strings: the moves, prefixes, scale and turn arithmetic, references to the caller's
// variables, paint, and the state that lasts from one string to the next.
#include <cstdint>
#include <string>

#include "console/graphics_fixture.hpp"

namespace verdanis::testing {
namespace {

class FigureTest : public GraphicsTest {
 protected:
  struct Result {
    PixelSet pixels;
    Point pen;
    uint8_t fx, fy;
    int errors;
    friend bool operator==(const Result&, const Result&) = default;
  };
  // Runs the text on a cleared screen from the pen at (100,100).
  Result run_from_start(const CommandText& text) {
    console.reset_viewport();
    console.clear_screen();
    console.plot(100, 100, 0);
    const int errors = console.error_count();
    console.run_figure(text);
    const GraphicsState& g = graphics();
    return {white_pixels(), g.last_point, g.fx, g.fy, console.error_count() - errors};
  }
};

PixelSet segment_pixels(int x1, int y1, int x2, int y2) {  // horizontal or vertical
  PixelSet s;
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
      s.insert({x, y});
  }
  return s;
}

TEST_F(FigureTest, MovesDrawFromThePenAndLeaveItAtTheEnd) {
  console.plot(100, 150);
  console.run_figure("C1R105U136");
  PixelSet expected = segment_pixels(100, 150, 205, 150);
  const PixelSet up = segment_pixels(205, 150, 205, 14);
  expected.insert(up.begin(), up.end());
  EXPECT_EQ(white_pixels(), expected);
  EXPECT_EQ(pen(), (Point{205, 14}));
}

TEST_F(FigureTest, RelativeMoveTakesASignedPairAndDraws) {
  const Result r = run_from_start("C1M+5,-1");
  EXPECT_EQ(r.pixels,
            (PixelSet{{100, 100}, {101, 100}, {102, 99}, {103, 99}, {104, 99}, {105, 99}}));
  EXPECT_EQ(r.pen, (Point{105, 99}));
  EXPECT_EQ(run_from_start("BM+1,+4").pen, (Point{101, 104}));
}

TEST_F(FigureTest, PrefixesMoveWithoutDrawingOrDrawWithoutMoving) {
  const Result blind = run_from_start("C1BF2");
  EXPECT_TRUE(blind.pixels.empty());
  EXPECT_EQ(blind.pen, (Point{102, 102}));

  const Result no_move = run_from_start("C1NU19R1");
  EXPECT_EQ(no_move.pixels.count({100, 81}), 1u);
  EXPECT_EQ(no_move.pen, (Point{101, 100}));  // U19 returned the pen; R1 moved it
}

TEST_F(FigureTest, ReadingRulesMakeTheseStringsTheSame) {
  const struct {
    const char* text;
    const char* same_as;
  } cases[] = {
      {"C1nU10", "C1NU10"},          {"C1bu21u1", "C1BU21U1"},
      {"C1 R 1\t2 ; D5", "C1R12D5"}, {"C1U", "C1U1"},
      {"C1R+7L-2", "C1R7R2"},        {"C1M-3 , 4", "C1M-3,+4"},
      {"C1M+4,X", "C1M+4,1"},  // a missing number counts as 1, then X is refused
      {"C1TA-90U3", "C1TA270U3"},    {"C1TAU3", "C1TA0U3"},
      {"C1P,1", "C1P0,1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Result a = run_from_start(c.text);
    const Result b = run_from_start(c.same_as);
    EXPECT_EQ(a.pixels, b.pixels);
    EXPECT_EQ(a.pen, b.pen);
  }
}

TEST_F(FigureTest, ScaleTruncatesEachStepTowardZero) {
  const struct {
    const char* text;
    Point pen;
  } cases[] = {
      {"S4BR3", {103, 100}},                              // S4 leaves moves as they are
      {"S8BR3BU2", {106, 96}},                            // 3 * 8 / 4 = 6
      {"S3BR5", {103, 100}},                              // 15 / 4 = 3.75 gives 3
      {"S3BL5", {97, 100}},                               // -3.75 gives -3, not -4
      {"S3BM+5,-5", {103, 97}}, {"S255BR1", {163, 100}},  // 63.75 gives 63
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(run_from_start(c.text).pen, c.pen);
  }
}

TEST_F(FigureTest, TurnedMovesCarryTheirFractionOfAPixel) {
  // Turned 90 degrees, U1 is x' = -2.3925 pixels: N = -612, step -3 and fraction 156,
  // which carries once from the pen's half (128 + 156 = 284).
  Result r = run_from_start("TA90BU1");
  EXPECT_EQ(r.pen, (Point{98, 100}));
  EXPECT_EQ(r.fx, 28);
  EXPECT_EQ(r.fy, 128);

  r = run_from_start("TA90BU21");  // -50.24 pixels
  EXPECT_EQ(r.pen, (Point{50, 100}));
  EXPECT_EQ(r.fx, 66);

  // The fractions add up over moves: eight turned U1 moves are 19 pixels, not 8 * 2.
  EXPECT_EQ(run_from_start("TA90BU1BU1BU1BU1BU1BU1BU1BU1").pen, (Point{81, 100}));
  // TA0 counts as turned (c = 1) but leaves moves as they are.
  EXPECT_EQ(run_from_start("TA0BU5BR3").pen, (Point{103, 95}));
}

TEST_F(FigureTest, ScaleAndTurnLastUntilTheViewportIsReset) {
  console.plot(100, 100, 0);
  console.run_figure("S8");
  console.run_figure("BR1");
  EXPECT_EQ(pen(), (Point{102, 100}));
  console.run_figure("TA90");
  console.run_figure("BU21");  // scaled to 42 up, turned to 100.49 left
  EXPECT_EQ(pen(), (Point{2, 100}));
}

TEST_F(FigureTest, TheColourAndAPendingPrefixCarryOverToTheNextString) {
  console.draw_line(0, 0, 200, 199, 1, LineKind::FilledBox);
  console.plot(50, 50, 0);
  console.run_figure("R5");  // no C: draws in the colour the plot left (black)
  EXPECT_EQ(pixel(55, 50), 0);
  console.run_figure("C1B");
  console.run_figure("C0R5");  // the B waiting from the last string: no line
  EXPECT_EQ(pixel(58, 50), 1);
  EXPECT_EQ(pen(), (Point{60, 50}));
}

TEST_F(FigureTest, ReferencesGiveTheNumberFromTheCallersVariable) {
  const double cursor_colour = 3;
  const double half_up = 90.5;  // rounds to the even 90
  const float turn = 90.0f;
  const int16_t angle = -270;
  const int16_t zero = 0;
  const Result turned = run_from_start("TA90BU21");
  EXPECT_EQ(run_from_start(CommandText("TA=", VarRef(half_up), "BU21")), turned);
  EXPECT_EQ(run_from_start(CommandText("TA=", VarRef(turn), "BU21")), turned);
  EXPECT_EQ(run_from_start(CommandText("TA=", VarRef(angle), "BU21")), turned);
  EXPECT_EQ(run_from_start(CommandText("TA", VarRef(zero), "BU21")).errors, 1);  // no "="

  const Result white = run_from_start(CommandText("C=", VarRef(cursor_colour), "R3"));
  EXPECT_EQ(white.pixels.size(), 4u);
  EXPECT_EQ(white.errors, 0);
}

TEST_F(FigureTest, TheLessonMenuCursorDrawsTwoBlackOutlines) {
  const double cursor_colour = 3;
  console.draw_line(350, 160, 460, 190, 1, LineKind::FilledBox);
  console.plot(360, 168);
  console.run_figure(CommandText("C=", VarRef(cursor_colour), "C0R8D7L8U7BF2R4D3L4U3 BF1P0,1"));
  EXPECT_EQ(rows_at(359, 167, 11, 10), (std::vector<std::string>{
                                           "###########",
                                           "#.........#",
                                           "#.#######.#",
                                           "#.#.....#.#",
                                           "#.#.###.#.#",
                                           "#.#.###.#.#",
                                           "#.#.....#.#",
                                           "#.#######.#",
                                           "#.........#",
                                           "###########",
                                       }));
  EXPECT_EQ(pen(), (Point{363, 171}));
  EXPECT_EQ(graphics().drawing_colour, 0);
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(FigureTest, PaintFillsRoundThePenOnlyInsideTheViewport) {
  console.draw_line(10, 10, 20, 15, 1, LineKind::Box);
  console.plot(15, 12, 0);
  console.run_figure("C0P1,1");
  EXPECT_EQ(rows_at(10, 12, 11, 1), std::vector<std::string>{"###########"});
  EXPECT_EQ(graphics().drawing_colour, 1);
  EXPECT_EQ(pen(), (Point{15, 12}));

  console.clear_screen();
  console.set_viewport(100, 100, 200, 150);
  console.plot(50, 50, 0);
  console.run_figure("P1,1");  // the pen is outside: nothing at all
  EXPECT_TRUE(white_pixels().empty());
  EXPECT_EQ(graphics().drawing_colour, 0);
}

TEST_F(FigureTest, CommandsBeforeAFailureStayDone) {
  const Result r = run_from_start("C1R5S8XR5");
  EXPECT_EQ(r.errors, 1);
  EXPECT_EQ(console.last_error(), kInvalidCall);
  EXPECT_EQ(r.pen, (Point{105, 100}));
  EXPECT_EQ(r.pixels.size(), 6u);
  EXPECT_EQ(graphics().figure.scale, 8);
}

TEST_F(FigureTest, AFifthDigitIsAcceptedOnlyAtTheEnd) {
  EXPECT_EQ(run_from_start("BR12345").pen, (Point{12445, 100}));
  EXPECT_EQ(run_from_start("BR12345 ").errors, 0);
  EXPECT_EQ(run_from_start("BR12345D").errors, 1);
  EXPECT_EQ(run_from_start("BR123456").errors, 1);
}

}  // namespace
}  // namespace verdanis::testing
