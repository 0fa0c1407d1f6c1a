// Points, lines, boxes and filled boxes.
#include "console/console.hpp"
#include "console/line_stepper.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

namespace {

// Draws one line, box or filled box between two absolute points, clipped to the viewport.
bool draw_kind(Screen& screen, Point a, Point b, uint8_t colour, LineKind kind) {
  platform::Frame& f = screen.frame;
  const PixelRect& clip = screen.graphics.viewport;
  switch (kind) {
    case LineKind::Line:
      return raster::draw_segment(f, clip, {a.x, a.y, b.x, b.y}, colour);
    case LineKind::Box:
      return raster::draw_box_outline(f, clip, {a.x, a.y, b.x, b.y}, colour);
    case LineKind::FilledBox:
      return raster::fill_box(f, clip, {a.x, a.y, b.x, b.y}, colour);
  }
  return false;
}

}  // namespace

// The mode is checked before the coordinates, so outside graphics mode the error is kInvalidCall
// even when a coordinate is also too large. On false the callers here return at once, leaving
// pixels, pen and drawing colour untouched.
bool Console::graphics_call_ok(std::initializer_list<Coord> coordinates) {
  if (screen_.mode() != GraphicsMode) {
    raise(kInvalidCall);
    return false;
  }
  for (const Coord c : coordinates) {
    // The range applies to the coordinate as given, before the origin is added: with origin.x at
    // 100, an x of 32767 passes and becomes 32867 absolute.
    if (!fits_16_bits(c)) {
      raise(kOverflow);
      return false;
    }
  }
  return true;
}

void Console::plot(Coord x, Coord y, std::optional<int> colour) {
  operation([&] {
    GraphicsState& g = screen_.graphics;
    if (!graphics_call_ok({x, y})) return;
    const Point p = g.absolute(x, y);
    const uint8_t c = colour_bit(colour.value_or(1));
    if (g.viewport.contains(p)) {
      uint8_t& pixel = screen_.frame.pixel(p.x, p.y);
      // Plotting the colour already there is no change, so no redraw is asked for.
      if (pixel != c) {
        pixel = c;
        screen_.touched();
      }
    }
    // The pen moves even when the point lies outside the viewport, so a following draw_line_to
    // starts from there.
    place_pen(g, p);
    g.drawing_colour = c;
  });
}

// The result -1 stands both for a refused call and for a point outside the viewport.
int Console::pixel_at(Coord x, Coord y) {
  return operation([&] {
    const GraphicsState& g = screen_.graphics;
    if (!graphics_call_ok({x, y})) return -1;
    const Point p = g.absolute(x, y);
    return g.viewport.contains(p) ? int{screen_.frame.pixel(p.x, p.y)} : -1;
  });
}

void Console::draw_line_to(Coord x2, Coord y2, int colour, LineKind kind) {
  operation([&] {
    GraphicsState& g = screen_.graphics;
    if (!graphics_call_ok({x2, y2})) return;
    const Point b = g.absolute(x2, y2);
    const uint8_t c = colour_bit(colour);
    // The pen is the line's start or the box's first corner, so it must be read before place_pen
    // overwrites it.
    if (draw_kind(screen_, g.last_point, b, c, kind)) screen_.touched();
    place_pen(g, b);
    g.drawing_colour = c;
  });
}

void Console::draw_line(Coord x1, Coord y1, Coord x2, Coord y2, int colour, LineKind kind) {
  operation([&] {
    GraphicsState& g = screen_.graphics;
    if (!graphics_call_ok({x1, y1, x2, y2})) return;
    const Point a = g.absolute(x1, y1);
    const Point b = g.absolute(x2, y2);
    const uint8_t c = colour_bit(colour);
    if (draw_kind(screen_, a, b, c, kind)) screen_.touched();
    place_pen(g, b);
    g.drawing_colour = c;
  });
}

}  // namespace verdanis
