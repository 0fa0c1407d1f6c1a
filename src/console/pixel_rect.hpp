// Points and rectangles on the pixel screen.
#pragma once

#include <algorithm>

namespace verdanis {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle of pixels from (x1, y1) to (x2, y2), edges included. Callers may give the
// corners in any order; normalised() sorts them. A sorted rectangle with x1 > x2 or y1 > y2
// (what intersected() gives for rectangles that do not meet) is empty.
struct PixelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  constexpr int width() const { return x2 - x1 + 1; }
  constexpr int height() const { return y2 - y1 + 1; }
  constexpr bool empty() const { return x1 > x2 || y1 > y2; }
  constexpr bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  constexpr bool contains(Point p) const { return contains(p.x, p.y); }
  // Whether every pixel of the (sorted) rectangle `r` lies in this one.
  constexpr bool contains(const PixelRect& r) const {
    return contains(r.x1, r.y1) && contains(r.x2, r.y2);
  }

  constexpr PixelRect normalised() const {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  }
  constexpr PixelRect translated(Point by) const {
    return {x1 + by.x, y1 + by.y, x2 + by.x, y2 + by.y};
  }
  // The pixels both (sorted) rectangles hold; empty when they do not meet.
  constexpr PixelRect intersected(const PixelRect& r) const {
    return {std::max(x1, r.x1), std::max(y1, r.y1), std::min(x2, r.x2), std::min(y2, r.y2)};
  }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace verdanis
