/*
 * Plays stroke tables onto the console. A figure starts wherever the stroke before it left the
 * pen, so reordering a table's entries can shift part of the drawing.
 */
#include "roots/strokes.hpp"

namespace verdanis {

void draw_stroke(Console& c, const Stroke& s) {
  switch (s.kind) {
    case Stroke::Kind::Lines:
      c.draw_line(s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y, 1);
      // A two-point stroke skips this loop, its only segment being drawn already.
      for (int i = 2; i < s.point_count; ++i)
        c.draw_line_to(s.points[i].x, s.points[i].y, 1);
      return;
    case Stroke::Kind::Arc:
      c.draw_arc(s.cx, s.cy, s.radius, 1, s.start, s.end, kArcAspect);
      return;
    case Stroke::Kind::Figure:
      c.run_figure(s.figure);
      return;
    case Stroke::Kind::Fill:
      c.flood_fill(s.points[0].x, s.points[0].y, Tile{kHatchTile});
      return;
  }
}

void draw_strokes(Console& c, std::span<const Stroke> strokes) {
  for (const Stroke& s : strokes)
    draw_stroke(c, s);
}

}  // namespace verdanis
