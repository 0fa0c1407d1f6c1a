// The viewport: the clip rectangle of every primitive, and with relative coordinates the
// origin that they count from.
#include <utility>

#include "console/console.hpp"
#include "console/line_stepper.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

void Console::set_viewport(Coord x1, Coord y1, Coord x2, Coord y2, std::optional<int> fill,
                           std::optional<int> border, bool relative) {
  operation([&] {
    int left = x1, top = y1, right = x2, bottom = y2;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (screen_.mode() != GraphicsMode || left == right || top == bottom ||
        !raster::kWholeScreen.contains(left, top) ||
        !raster::kWholeScreen.contains(right, bottom)) {
      raise(kInvalidCall);
      return;
    }

    GraphicsState& g = screen_.graphics;
    g.vx1 = left;
    g.vy1 = top;
    g.vx2 = right;
    g.vy2 = bottom;
    g.viewport_set = true;
    g.relative = relative;
    g.ox = relative ? left : 0;
    g.oy = relative ? top : 0;
    bool changed = false;
    if (fill) {
      changed |= raster::fill_box(screen_.frame, viewport_rect(g), left, top, right, bottom,
                                  colour_bit(*fill));
    }
    if (border) {
      // One pixel outside the viewport, so it is clipped by the screen alone.
      changed |= raster::draw_box_outline(screen_.frame, raster::kWholeScreen, left - 1, top - 1,
                                          right + 1, bottom + 1, colour_bit(*border));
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
    GraphicsState& g = screen_.graphics;
    g.vx1 = 0;
    g.vy1 = 0;
    g.vx2 = kScreenWidth - 1;
    g.vy2 = kScreenHeight - 1;
    g.viewport_set = false;
    g.relative = false;
    g.ox = 0;
    g.oy = 0;
    g.reset_pen();
  });
}

}  // namespace verdanis
