// A coordinate or other number passed to a console operation: an integer, or a real that is
// rounded to the nearest integer, halves to the even neighbour (123.5 becomes 124).
#pragma once

#include <cmath>

namespace verdanis {

// Reals far outside the screen (or not numbers) become a value far outside it too, which the
// operations then refuse, instead of an undefined conversion.
inline int round_half_even(double v) {
  constexpr double kFar = 1e9;
  if (!(v > -kFar)) return -static_cast<int>(kFar);
  if (!(v < kFar)) return static_cast<int>(kFar);
  return static_cast<int>(std::nearbyint(v));
}

struct Coord {
  int value = 0;
  constexpr Coord(int v) : value(v) {}              // NOLINT: integers and reals both convert
  Coord(double v) : value(round_half_even(v)) {}    // NOLINT
  Coord(float v) : value(round_half_even(v)) {}     // NOLINT
  constexpr operator int() const { return value; }  // NOLINT
};

}  // namespace verdanis
