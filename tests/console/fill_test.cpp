// Flood fills: the region, tiles fixed to the screen, the run that already shows the paint,
// and a full span queue.
#include <memory>

#include "console/fill_region.hpp"
#include "console/graphics_fixture.hpp"

namespace verdanis::testing {
namespace {

const Tile kStripes{"\x55"};  // 01010101: odd columns white

class FillTest : public GraphicsTest {
 protected:
  // A closed white outline (10,10)-(20,15) with black inside.
  void draw_outline() { console.draw_line(10, 10, 20, 15, 1, LineKind::Box); }
};

TEST_F(FillTest, StripeTileInsideAnOutlinePaintsOddColumnsAndKeepsTheOutline) {
  draw_outline();
  console.flood_fill(15, 12, kStripes);
  EXPECT_EQ(rows_at(9, 9, 13, 8), (std::vector<std::string>{
                                      ".............",
                                      ".###########.",
                                      ".##.#.#.#.##.",
                                      ".##.#.#.#.##.",
                                      ".##.#.#.#.##.",
                                      ".##.#.#.#.##.",
                                      ".###########.",
                                      ".............",
                                  }));
  EXPECT_EQ(pen(), (Point{15, 12}));
}

TEST_F(FillTest, NothingIsPaintedFromASeedOnTheBorderColour) {
  draw_outline();
  const PixelSet before = white_pixels();
  console.flood_fill(10, 12, kStripes);                // on the white outline, default border
  console.flood_fill(15, 12, Paint{1}, /*border=*/0);  // on black, with black as the border
  EXPECT_EQ(white_pixels(), before);
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(FillTest, AColourFillSetsTheDrawingColourAndStopsAtTheViewport) {
  draw_outline();
  console.set_viewport(0, 0, 14, 199);
  console.flood_fill(12, 12, Paint{1});
  EXPECT_EQ(rows_at(10, 11, 11, 1), std::vector<std::string>{"#####.....#"});
  EXPECT_EQ(graphics().drawing_colour, 1);
  console.flood_fill(12, 12, Paint{0}, 0);
  EXPECT_EQ(graphics().drawing_colour, 0);
}

TEST_F(FillTest, TheTileIsFixedToTheScreenNotToTheViewport) {
  console.set_viewport(9, 9, 24, 12, {}, {}, /*relative=*/true);
  console.flood_fill(3, 1, Tile{"\x80\x01"});  // even rows: x mod 8 = 0; odd rows: x mod 8 = 7
  EXPECT_EQ(
      white_pixels(),
      (PixelSet{{15, 9}, {23, 9}, {16, 10}, {24, 10}, {15, 11}, {23, 11}, {16, 12}, {24, 12}}));
}

// Two chambers joined by a one-pixel channel. The stripes paint a channel on an odd column
// white, so the fill passes; on an even column the channel already shows the paint (black)
// and the fill does not spread from it.
TEST_F(FillTest, ARunThatAlreadyShowsThePaintIsNotSpreadFrom) {
  for (const int channel : {13, 14}) {
    SCOPED_TRACE(channel);
    console.clear_screen();
    console.draw_line(10, 10, 20, 20, 1, LineKind::Box);
    console.draw_line(11, 15, 19, 15);  // wall between the chambers
    console.plot(channel, 15, 0);       // the channel through it
    console.flood_fill(15, 12, kStripes);
    EXPECT_EQ(pixel(17, 12), 1);
    EXPECT_EQ(pixel(17, 18), channel % 2 == 1 ? 1 : 0);
  }
}

TEST_F(FillTest, TheRegionIsJudgedOnThePictureBeforeTheFill) {
  // A solid white tile paints pixels of the border colour; they must not wall the fill in.
  console.draw_line(10, 10, 20, 20, 1, LineKind::Box);
  console.draw_line(15, 11, 15, 18);  // a wall open at the bottom: the fill must go round it
  console.flood_fill(12, 12, Tile{"\xFF"});
  EXPECT_EQ(rows_at(10, 10, 11, 11), std::vector<std::string>(11, "###########"));
}

TEST_F(FillTest, PaintZeroInsideAWhiteOutlineChangesNothing) {
  draw_outline();
  console.plot(15, 12, 0);
  const PixelSet before = white_pixels();
  console.run_figure("C1P0,1");
  EXPECT_EQ(white_pixels(), before);
  EXPECT_EQ(graphics().drawing_colour, 0);
}

// A comb: a black bottom row with 1-pixel teeth going up between white columns.
std::unique_ptr<platform::Frame> comb() {
  auto frame = std::make_unique<platform::Frame>();
  for (int x = 0; x < 64; x += 2) {
    for (int y = 0; y < 20; ++y)
      frame->pixel(x, y) = 1;
  }
  return frame;
}

TEST(SpanFillTest, AFullSpanQueueStopsTheFillAndKeepsWhatItPainted) {
  const PixelRect area{0, 0, 63, 20};
  raster::FillPaint white;
  white.colour = 1;

  const auto cut = comb();
  const raster::FillOutcome stopped =
      raster::fill_region(*cut, area, Point{1, 20}, white, 1, /*queue_capacity=*/8);
  EXPECT_TRUE(stopped.queue_full);
  EXPECT_EQ(cut->pixel(30, 20), 1);  // the seed row was painted before the queue ran out

  const auto whole = comb();
  EXPECT_FALSE(raster::fill_region(*whole, area, Point{1, 20}, white, 1).queue_full);
  EXPECT_EQ(whole->pixel(63, 0), 1);  // the last tooth, to its top
}

}  // namespace
}  // namespace verdanis::testing
