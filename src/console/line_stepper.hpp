// Line clipping and line stepping on the pixel screen, shared by the primitives (lines,
// boxes, viewport borders) and the figure-string pen.
//
// The stepping favours the minor axis: the minor coordinate advances as soon as the exact
// line lies a quarter pixel or more beyond it, so the short strokes that the drawings are
// made of meet where their designer placed them.
#pragma once

#include <cassert>
#include <cstdlib>
#include <optional>
#include <utility>

#include "console/pixel_rect.hpp"
#include "console/screen.hpp"
#include "platform/frame.hpp"

namespace verdanis::raster {

struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The part of `s` inside `clip` (sorted, within the screen), or nothing. An end point outside
// is moved onto the edge it crosses; the other coordinate of the crossing comes from the
// segment's own slope, rounded to the nearest integer with halves away from zero. Coordinates
// must stay within a few times the 16-bit range so that the arithmetic is exact.
std::optional<Segment> clip_segment(const Segment& s, const PixelRect& clip);

// Calls plot(x, y) for every pixel of the segment, traced from the end with the smaller x.
template <typename Plot>
void trace_segment(Segment s, Plot&& plot) {
  if (s.x1 > s.x2) {
    std::swap(s.x1, s.x2);
    std::swap(s.y1, s.y2);
  }
  const int dx = s.x2 - s.x1;
  const int ady = std::abs(s.y2 - s.y1);
  const int ystep = s.y2 < s.y1 ? -1 : 1;
  int x = s.x1;
  int y = s.y1;
  if (ady < dx) {  // x-major
    int e = 4 * ady - dx;
    for (int n = 0; n <= dx; ++n) {
      plot(x, y);
      ++x;
      if (e >= 0) {
        y += ystep;
        e += 4 * (ady - dx);
      } else {
        e += 4 * ady;
      }
    }
  } else {  // y-major, diagonals and single points
    int e = 4 * dx - ady;
    for (int n = 0; n <= ady; ++n) {
      plot(x, y);
      y += ystep;
      if (e >= 0) {
        ++x;
        e += 4 * (dx - ady);
      } else {
        e += 4 * dx;
      }
    }
  }
}

// Clips and draws one segment in `colour` (0 or 1). True when a pixel changed.
inline bool draw_segment(platform::Frame& frame, const PixelRect& clip, const Segment& s,
                         uint8_t colour) {
  assert(kWholeScreen.contains(clip));
  const std::optional<Segment> part = clip_segment(s, clip);
  if (!part) return false;
  bool changed = false;
  trace_segment(*part, [&](int x, int y) {
    uint8_t& p = frame.pixel(x, y);
    changed |= p != colour;
    p = colour;
  });
  return changed;
}

// The outline of the rectangle with corners (x1,y1) and (x2,y2) in the order given, as four
// segments in a fixed order: the edge at y2, the edge at y1, the side at x2, the side at x1,
// each traced from x2 or y2 towards the other corner.
inline bool draw_box_outline(platform::Frame& frame, const PixelRect& clip, const PixelRect& box,
                             uint8_t colour) {
  const auto [x1, y1, x2, y2] = box;
  bool changed = draw_segment(frame, clip, {x2, y2, x1, y2}, colour);
  changed |= draw_segment(frame, clip, {x2, y1, x1, y1}, colour);
  changed |= draw_segment(frame, clip, {x2, y2, x2, y1}, colour);
  changed |= draw_segment(frame, clip, {x1, y2, x1, y1}, colour);
  return changed;
}

// Every pixel of `box` (corners in any order) that lies in `clip` (sorted, within the screen).
bool fill_box(platform::Frame& frame, const PixelRect& clip, const PixelRect& box, uint8_t colour);

}  // namespace verdanis::raster
