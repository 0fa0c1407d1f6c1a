// Clipping of segments to a rectangle, and filled rectangles.
#include "console/line_stepper.hpp"

#include <cassert>
#include <cstdint>

namespace verdanis::raster {

namespace {

enum Side : unsigned { kLeft = 1, kRight = 2, kAbove = 4, kBelow = 8 };

unsigned sides_outside(int64_t x, int64_t y, const PixelRect& r) {
  unsigned code = 0;
  if (x < r.x1) code |= kLeft;
  if (x > r.x2) code |= kRight;
  if (y < r.y1) code |= kAbove;
  if (y > r.y2) code |= kBelow;
  return code;
}

// n / d rounded to the nearest integer, halves away from zero; d is not 0.
int64_t round_ratio(int64_t n, int64_t d) {
  if (d < 0) {
    n = -n;
    d = -d;
  }
  return n >= 0 ? (2 * n + d) / (2 * d) : -((-2 * n + d) / (2 * d));
}

}  // namespace

std::optional<Segment> clip_segment(const Segment& s, const PixelRect& clip) {
  assert(!clip.empty());
  // Crossings are always computed on the segment as given, so rounding one end point never
  // bends the line that the other end is clipped against.
  const int64_t ax = s.x1, ay = s.y1, bx = s.x2, by = s.y2;
  int64_t end[2][2] = {{ax, ay}, {bx, by}};
  // Each end point moves at most twice (onto a side, then onto a top or bottom edge).
  for (int move = 0; move <= 4; ++move) {
    const unsigned code0 = sides_outside(end[0][0], end[0][1], clip);
    const unsigned code1 = sides_outside(end[1][0], end[1][1], clip);
    if ((code0 | code1) == 0) {
      return Segment{static_cast<int>(end[0][0]), static_cast<int>(end[0][1]),
                     static_cast<int>(end[1][0]), static_cast<int>(end[1][1])};
    }
    if ((code0 & code1) != 0) return std::nullopt;  // wholly beyond one edge
    const int k = code0 != 0 ? 0 : 1;
    const unsigned code = k == 0 ? code0 : code1;
    if ((code & (kLeft | kRight)) != 0) {
      const int64_t x = (code & kLeft) != 0 ? clip.x1 : clip.x2;
      if (bx == ax) return std::nullopt;
      end[k][0] = x;
      end[k][1] = round_ratio(ay * (bx - ax) + (by - ay) * (x - ax), bx - ax);
    } else {
      const int64_t y = (code & kAbove) != 0 ? clip.y1 : clip.y2;
      if (by == ay) return std::nullopt;
      end[k][0] = round_ratio(ax * (by - ay) + (bx - ax) * (y - ay), by - ay);
      end[k][1] = y;
    }
  }
  return std::nullopt;
}

bool fill_box(platform::Frame& frame, const PixelRect& clip, const PixelRect& box, uint8_t colour) {
  assert(kWholeScreen.contains(clip));
  const PixelRect area = box.normalised().intersected(clip);
  bool changed = false;
  for (int y = area.y1; y <= area.y2; ++y) {
    for (int x = area.x1; x <= area.x2; ++x) {
      uint8_t& p = frame.pixel(x, y);
      changed |= p != colour;
      p = colour;
    }
  }
  return changed;
}

}  // namespace verdanis::raster
