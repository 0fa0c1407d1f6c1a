// Line art kept as tables: each stroke is a run of lines, an arc, a figure string run from
// where the pen stands, or a hatching fill; a drawing is its strokes run in table order, all
// in white.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "console/console.hpp"

namespace verdanis {

// Every arc of the program's drawings is flattened the same way, and every fill is the
// hatching of every second pixel column.
inline constexpr double kArcAspect = 0.5078125;
inline constexpr char kHatchTile[] = "\x55";

struct Stroke {
  enum class Kind { Lines, Arc, Figure, Fill };
  static constexpr int kMaxPoints = 5;

  Kind kind = Kind::Lines;
  // Lines: a line from the first point to the second, then lines that each go on from the
  // previous end to the next point. Fill: the seed.
  std::array<Point, kMaxPoints> points{};
  int point_count = 0;
  // Arc: an arc of the ellipse round (cx, cy), from angle `start` to `end` (radians,
  // counter-clockwise; an end smaller than the start passes through angle 0). The centre and
  // radius are reals: the console rounds them.
  double cx = 0, cy = 0, radius = 0, start = 0, end = 0;
  std::string_view figure;
  // Where the figure leaves the pen, in the drawing's coordinates, when the table says so.
  bool figure_end_known = false;
  Point figure_end{};
};

template <int N>
constexpr Stroke lines(const Point (&p)[N]) {
  static_assert(N >= 2 && N <= Stroke::kMaxPoints);
  Stroke s{};
  for (int i = 0; i < N; ++i)
    s.points[i] = p[i];
  s.point_count = N;
  return s;
}
constexpr Stroke arc(double cx, double cy, double radius, double start, double end) {
  Stroke s{};
  s.kind = Stroke::Kind::Arc;
  s.cx = cx;
  s.cy = cy;
  s.radius = radius;
  s.start = start;
  s.end = end;
  return s;
}
constexpr Stroke figure(std::string_view text) {
  Stroke s{};
  s.kind = Stroke::Kind::Figure;
  s.figure = text;
  return s;
}
constexpr Stroke figure(std::string_view text, Point leaves_pen_at) {
  Stroke s = figure(text);
  s.figure_end_known = true;
  s.figure_end = leaves_pen_at;
  return s;
}
constexpr Stroke fill(int x, int y) {
  Stroke s{};
  s.kind = Stroke::Kind::Fill;
  s.points[0] = {x, y};
  s.point_count = 1;
  return s;
}

void draw_stroke(Console& c, const Stroke& stroke);
void draw_strokes(Console& c, std::span<const Stroke> strokes);

}  // namespace verdanis
