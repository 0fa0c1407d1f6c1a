// Ellipses and arcs: rounding of the centre and radius, the aspect, and the choice of points
// between the start and end angles.
#include "console/graphics_fixture.hpp"

namespace verdanis::testing {
namespace {

constexpr double kProgramAspect = 0.5078125;  // the aspect of every arc the program draws

class ArcTest : public GraphicsTest {};

TEST_F(ArcTest, RealCentreAndRadiusAreRoundedHalvesToEven) {
  console.draw_arc(124, 40, 10, 1, 2.35, 3.79, kProgramAspect);
  const PixelSet integer_arc = white_pixels();
  ASSERT_FALSE(integer_arc.empty());

  console.clear_screen();
  console.draw_arc(123.5, 39.52, 10.4978, 1, 2.35, 3.79, kProgramAspect);
  EXPECT_EQ(white_pixels(), integer_arc);
  EXPECT_EQ(pen(), (Point{124, 40}));
}

TEST_F(ArcTest, TheAspectFlattensTheShorterAxis) {
  // Default aspect 107/256: the vertical radius is (107 * 10 + 128) div 256 = 4.
  console.draw_arc(100, 100, 10);
  EXPECT_EQ(console.pixel_at(110, 100), 1);
  EXPECT_EQ(console.pixel_at(90, 100), 1);
  EXPECT_EQ(console.pixel_at(100, 96), 1);
  EXPECT_EQ(console.pixel_at(100, 104), 1);
  EXPECT_EQ(console.pixel_at(100, 95), 0);

  // An aspect above 1 narrows the horizontal radius instead: (128 * 10 + 128) div 256 = 5.
  console.clear_screen();
  console.draw_arc(100, 100, 10, 1, {}, {}, 2.0);
  EXPECT_EQ(console.pixel_at(105, 100), 1);
  EXPECT_EQ(console.pixel_at(100, 90), 1);
  EXPECT_EQ(console.pixel_at(106, 100), 0);
}

struct ArcCase {
  const char* what;
  double start, end;
  std::vector<std::pair<int, int>> lit, dark;
};

// Radius 31 about (300,100) with the program's aspect: s = 22, the vertical radius 16.
TEST_F(ArcTest, AnglesSelectThePointsBetweenStartAndEnd) {
  const ArcCase cases[] = {
      {"upper right quarter", 0.0, 1.5707963, {{331, 100}, {300, 84}}, {{269, 100}, {300, 116}}},
      {"lower half", 3.1415927, 6.2831855, {{269, 100}, {300, 116}, {331, 100}}, {{300, 84}}},
      // Start 4.1513 is position 116 (about 238 degrees), end 0.0330 position 1.
      {"through angle 0",
       4.1513,
       0.0330,
       {{284, 114}, {300, 116}, {331, 100}, {331, 99}},
       {{283, 113}, {269, 100}, {300, 84}, {331, 98}}},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.what);
    console.clear_screen();
    console.draw_arc(300, 100, 31, 1, c.start, c.end, kProgramAspect);
    for (const auto& [x, y] : c.lit)
      EXPECT_EQ(pixel(x, y), 1) << x << "," << y;
    for (const auto& [x, y] : c.dark)
      EXPECT_EQ(pixel(x, y), 0) << x << "," << y;
  }
}

TEST_F(ArcTest, ThroughAngleZeroDrawsNothingInTheUpperHalfBeyondTheEnd) {
  console.draw_arc(300, 100, 31, 1, 4.1513, 0.0330, kProgramAspect);
  for (const auto& [x, y] : white_pixels())
    EXPECT_GE(y, 99) << x << "," << y;
}

TEST_F(ArcTest, OnlyPointsInsideTheViewportAreDrawnAndThePenGoesToTheCentre) {
  console.set_viewport(100, 100, 200, 150);
  console.draw_arc(100, 100, 20, 0);  // black first: sets the colour
  console.draw_arc(100, 100, 20);
  for (const auto& [x, y] : white_pixels()) {
    EXPECT_GE(x, 100);
    EXPECT_GE(y, 100);
  }
  EXPECT_EQ(pixel(120, 100), 1);
  EXPECT_EQ(pen(), (Point{100, 100}));
  EXPECT_EQ(graphics().drawing_colour, 1);
}

}  // namespace
}  // namespace verdanis::testing
