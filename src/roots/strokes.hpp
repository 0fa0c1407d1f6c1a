// Line art kept as tables: each stroke is a polyline, a figure string run from where the pen
// stands, or an arc; a drawing is its strokes run in table order, all in colour 1.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "console/console.hpp"

namespace verdanis {

struct ArcShape {
  double x, y;  // centre, as reals: the console rounds them
  double radius;
  double start, end;  // radians, counter-clockwise from 3 o'clock
  double aspect;
};

enum class StrokeKind { Polyline, Figure, Arc };

struct Stroke {
  static constexpr size_t kMaxPoints = 4;

  StrokeKind kind = StrokeKind::Polyline;
  std::array<Point, kMaxPoints> points{};  // polyline: the first `count` points
  size_t count = 0;
  std::string_view figure;
  Point figure_end{};  // where the figure leaves the pen, in the drawing's coordinates
  ArcShape arc{};
};

// A line is a polyline of two points.
constexpr Stroke polyline(std::initializer_list<Point> points) {
  Stroke s;
  for (const Point& p : points)
    s.points[s.count++] = p;
  return s;
}
constexpr Stroke line(Point from, Point to) {
  return polyline({from, to});
}
constexpr Stroke figure(std::string_view text, Point ends_at) {
  Stroke s;
  s.kind = StrokeKind::Figure;
  s.figure = text;
  s.figure_end = ends_at;
  return s;
}
constexpr Stroke arc(ArcShape shape) {
  Stroke s;
  s.kind = StrokeKind::Arc;
  s.arc = shape;
  return s;
}

// Draws one stroke in colour 1: a polyline as a first line and continuations from the pen.
void draw_stroke(Console& c, const Stroke& stroke);
void draw_strokes(Console& c, std::span<const Stroke> strokes);

}  // namespace verdanis
