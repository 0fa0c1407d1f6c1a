#include "roots/strokes.hpp"

namespace verdanis {

void draw_stroke(Console& c, const Stroke& stroke) {
  switch (stroke.kind) {
    case StrokeKind::Polyline:
      if (stroke.count < 2) return;
      c.draw_line(stroke.points[0].x, stroke.points[0].y, stroke.points[1].x, stroke.points[1].y);
      for (size_t i = 2; i < stroke.count; ++i)
        c.draw_line_to(stroke.points[i].x, stroke.points[i].y);
      return;
    case StrokeKind::Figure:
      c.run_figure(stroke.figure);
      return;
    case StrokeKind::Arc: {
      const ArcShape& a = stroke.arc;
      c.draw_arc(a.x, a.y, a.radius, 1, a.start, a.end, a.aspect);
      return;
    }
  }
}

void draw_strokes(Console& c, std::span<const Stroke> strokes) {
  for (const Stroke& s : strokes)
    draw_stroke(c, s);
}

}  // namespace verdanis
