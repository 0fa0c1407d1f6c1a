// The line art of the four root-form cards, stroke by stroke on a bare console.
#include "console/graphics_fixture.hpp"
#include "roots/root_form_drawings_data.hpp"

namespace verdanis::testing {
namespace {

namespace rf = root_forms;

class RootFormDrawingsTest : public GraphicsTest {};

// Each figure string starts where the stroke before it left the pen; where it leaves the pen
// proves the moves, their scale and the card's origin all came out right.
TEST_F(RootFormDrawingsTest, EveryFigureLeavesThePenWhereTheNextStrokeContinues) {
  for (int n = 1; n <= rf::kFormCount; ++n) {
    const rf::Card& card = rf::kCards[n - 1];
    console.set_viewport(card.rect.x1, card.rect.y1, card.rect.x2, card.rect.y2);
    console.clear_screen();
    Point origin{0, 0};
    if (card.relative) {
      const PixelRect& v = rf::kAerialViewport;
      console.set_viewport(v.x1, v.y1, v.x2, v.y2, std::nullopt, std::nullopt, true);
      origin = {v.x1, v.y1};
    }
    int figures = 0;
    for (size_t i = 0; i < card.strokes.size(); ++i) {
      const Stroke& stroke = card.strokes[i];
      draw_stroke(console, stroke);
      if (stroke.kind != Stroke::Kind::Figure) continue;
      ASSERT_TRUE(stroke.figure_end_known) << "card " << n << " stroke " << i + 1;
      ++figures;
      const Point end{stroke.figure_end.x + origin.x, stroke.figure_end.y + origin.y};
      EXPECT_EQ(pen(), end) << "card " << n << " stroke " << i + 1;
    }
    EXPECT_GT(figures, 0);
    console.reset_viewport();
  }
  EXPECT_EQ(console.error_count(), 0);
}

// The card art stays inside its card: nothing is lost to clipping and nothing spills over a
// neighbour when the card is drawn over it.
TEST_F(RootFormDrawingsTest, EachDrawingLiesInsideItsCardFrame) {
  for (int n = 1; n <= rf::kFormCount; ++n) {
    const rf::Card& card = rf::kCards[n - 1];
    console.clear_screen();
    if (card.relative) {
      const PixelRect& v = rf::kAerialViewport;
      console.set_viewport(v.x1, v.y1, v.x2, v.y2, std::nullopt, std::nullopt, true);
    }
    draw_strokes(console, card.strokes);
    console.reset_viewport();
    const PixelSet lit = white_pixels();
    ASSERT_GT(lit.size(), 100u) << n;
    for (const auto& [x, y] : lit) {
      ASSERT_TRUE(x > card.rect.x1 && x < card.rect.x2 && y > card.rect.y1 && y < card.rect.y2)
          << "card " << n << " pixel (" << x << "," << y << ")";
    }
  }
}

}  // namespace
}  // namespace verdanis::testing
