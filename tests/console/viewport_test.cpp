// The viewport: fill and border, the origin of relative coordinates, and the pen and figure
// settings that a viewport change resets.
#include "console/graphics_fixture.hpp"

namespace verdanis::testing {
namespace {

class ViewportTest : public GraphicsTest {};

TEST_F(ViewportTest, FillClearsTheRectangleAndTheBorderFramesItOnePixelOutside) {
  console.draw_line(100, 50, 200, 150, 1, LineKind::FilledBox);
  console.set_viewport(200, 150, 100, 50, /*fill=*/0, /*border=*/1);  // corners in any order
  EXPECT_EQ(rows_at(98, 48, 5, 4), (std::vector<std::string>{
                                       ".....",
                                       ".####",
                                       ".#...",
                                       ".#...",
                                   }));
  EXPECT_EQ(rows_at(199, 149, 4, 4), (std::vector<std::string>{
                                         "..#.",
                                         "..#.",
                                         "###.",
                                         "....",
                                     }));
  EXPECT_EQ(white_pixels().size(), 2u * 103 + 2u * 101);  // the frame and nothing else
}

TEST_F(ViewportTest, TheBorderIsClippedByTheScreenOnly) {
  console.set_viewport(0, 0, 100, 50, {}, /*border=*/1);
  EXPECT_EQ(rows_at(99, 49, 3, 3), (std::vector<std::string>{
                                       "..#",
                                       "..#",
                                       "###",
                                   }));
  EXPECT_EQ(pixel(0, 0), 0);
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(ViewportTest, RelativeCoordinatesCountFromTheTopLeftCorner) {
  console.set_viewport(45, 5, 600, 190, {}, {}, /*relative=*/true);
  EXPECT_EQ(pen(), (Point{45 + 278, 5 + 93}));  // the centre

  console.plot(0, 0);
  EXPECT_EQ(pixel(45, 5), 1);
  EXPECT_EQ(console.pixel_at(0, 0), 1);
  EXPECT_EQ(console.pixel_at(-1, 0), -1);  // outside the viewport
  EXPECT_EQ(pen(), (Point{45, 5}));

  console.draw_line(221, 8, 224, 8);
  console.draw_line_to(224, 10);  // continues from the absolute last point
  EXPECT_EQ(pixel(266, 13), 1);
  EXPECT_EQ(pixel(269, 15), 1);
  console.run_figure("R2");  // figure moves are relative to the pen, not the origin
  EXPECT_EQ(pen(), (Point{271, 15}));
  EXPECT_EQ(pixel(271, 15), 1);
}

TEST_F(ViewportTest, ViewportChangesResetThePenAndFigureSettingsButNotThePicture) {
  console.run_figure("S8TA90BU1");
  console.set_viewport(10, 10, 300, 150);
  EXPECT_EQ(pen(), (Point{320, 100}));
  EXPECT_EQ(graphics().fx, 128);
  console.plot(100, 100);
  console.run_figure("R10");
  EXPECT_EQ(pen(), (Point{110, 100}));  // neither scaled nor turned

  console.run_figure("S8TA90BU1");
  console.reset_viewport();
  const PixelSet picture = white_pixels();
  EXPECT_EQ(pen(), (Point{320, 100}));
  console.run_figure("BU10");
  EXPECT_EQ(pen(), (Point{320, 90}));
  EXPECT_EQ(white_pixels(), picture);
  EXPECT_EQ(console.pixel_at(639, 199), 0);  // the whole screen again
  EXPECT_FALSE(graphics().viewport_set);
}

}  // namespace
}  // namespace verdanis::testing
