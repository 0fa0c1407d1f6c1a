// Small rules that every graphic primitive and the figure-string pen share.
#pragma once

#include <cstdint>

#include "console/screen.hpp"

namespace verdanis {

// Colour 0 is black; every other value draws white.
inline uint8_t colour_bit(int colour) {
  return colour != 0 ? 1 : 0;
}

// The pen moves to an absolute point; its fractions go back to one half.
inline void place_pen(GraphicsState& g, Point p) {
  g.last_point = p;
  g.fx = g.fy = 128;
}

// Coordinates are 16-bit numbers; a larger one is refused (overflow) rather than wrapped, so
// a runaway value never turns into a plausible point on the other side of the screen.
inline bool fits_16_bits(int64_t v) {
  return v >= -32768 && v <= 32767;
}

}  // namespace verdanis
