// The viewport: the clip rectangle of every primitive, and with relative coordinates the
// origin that they count from.
#include "console/console.hpp"
#include "console/line_stepper.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

void Console::set_viewport(Coord x1, Coord y1, Coord x2, Coord y2, std::optional<int> fill,
                           std::optional<int> border, bool relative) {
  operation([&] {
    const PixelRect area = PixelRect{x1, y1, x2, y2}.normalised();
    if (screen_.mode() != GraphicsMode || area.x1 == area.x2 || area.y1 == area.y2 ||
        !kWholeScreen.contains(area)) {
      raise(kInvalidCall);
      return;
    }

    GraphicsState& g = screen_.graphics;
    g.viewport = area;
    g.viewport_set = true;
    g.relative = relative;
    g.origin = relative ? Point{area.x1, area.y1} : Point{};
    bool changed = false;
    if (fill) changed |= raster::fill_box(screen_.frame, area, area, colour_bit(*fill));
    if (border) {
      // One pixel outside the viewport, so it is clipped by the screen alone.
      const PixelRect frame{area.x1 - 1, area.y1 - 1, area.x2 + 1, area.y2 + 1};
      changed |= raster::draw_box_outline(screen_.frame, kWholeScreen, frame, colour_bit(*border));
    }
    if (changed) screen_.touched();
    g.reset_pen();
  });
}

void Console::reset_viewport() {
  operation([&] {
    if (screen_.mode() != GraphicsMode) {
      raise(kInvalidCall);
      return;
    }
    screen_.graphics.whole_screen();
    screen_.graphics.reset_pen();
  });
}

}  // namespace verdanis
