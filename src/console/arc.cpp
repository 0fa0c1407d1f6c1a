// Ellipses and arcs of ellipses.
//
// The points are stepped out one octant at a time and mirrored eight ways. Each mirrored
// point carries a position along the circle (0 at 3 o'clock, counting counter-clockwise up
// to 8s, s being the radius times 1/sqrt(2)); an arc keeps the points whose position lies
// between the positions of its start and end angles.
#include <cmath>
#include <limits>

#include "console/console.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

namespace {

constexpr double kLargestAngle = 6.2831855;  // 2 pi, and a little over it as a 32-bit real
constexpr float kHalfRoot2 = 0.70710677f;
constexpr double kPi = 3.14159265358979323846;
constexpr int kLargestRadius = 32767;

// One of the eight mirror images of the octant point (i, j).
struct Mirror {
  bool x_from_j;  // the horizontal offset is j (else i); the vertical one is the other
  int x_sign, y_sign;
  int base;  // position = base * s + step * i
  int step;
};
constexpr Mirror kMirrors[8] = {
    {true, 1, -1, 0, 1}, {false, 1, -1, 2, -1}, {false, -1, -1, 2, 1}, {true, -1, -1, 4, -1},
    {true, -1, 1, 4, 1}, {false, -1, 1, 6, -1}, {false, 1, 1, 6, 1},   {true, 1, 1, 8, -1},
};

// The position along the circle of radius r of the angle `theta` (its size counts).
int angle_position(double theta, int r, int s) {
  const double a = std::fabs(theta);
  const int octant = static_cast<int>(a * 4.0 / kPi);
  double p = 8.0 * s;
  switch (octant) {
    case 0:
      p = r * std::sin(a);
      break;
    case 1:
      p = 2.0 * s - r * std::cos(a);
      break;
    case 2:
      p = 2.0 * s + r * std::fabs(std::cos(a));
      break;
    case 3:
      p = 4.0 * s - r * std::sin(a);
      break;
    case 4:
      p = 4.0 * s + r * std::fabs(std::sin(a));
      break;
    case 5:
      p = 6.0 * s - r * std::fabs(std::cos(a));
      break;
    case 6:
      p = 6.0 * s + r * std::cos(a);
      break;
    case 7:
      p = 8.0 * s - r * std::fabs(std::sin(a));
      break;
    default:
      break;
  }
  return round_half_even(p);
}

bool valid_angle(const std::optional<double>& theta) {
  return !theta || std::fabs(*theta) <= kLargestAngle;  // false for NaN too
}

// The error the arc's own arguments raise, looked at in the order the drawing takes them up:
// the radius, the aspect, then the angles. 0 when they are all right.
int argument_error(double radius, double aspect, const std::optional<double>& start,
                   const std::optional<double>& end) {
  const double rounded = std::nearbyint(radius);
  if (std::isnan(radius) || rounded < 0) return kInvalidCall;
  if (rounded > kLargestRadius) return kOverflow;
  if (!(aspect >= 0)) return kInvalidCall;
  if (!valid_angle(start) || !valid_angle(end)) return kInvalidCall;
  return 0;
}

// The aspect flattens the offsets along one axis: S(v) = (q v + 128) div 256.
struct Flattening {
  bool vertical;  // the vertical offsets (aspect at most 1), else the horizontal ones
  int q;
  int operator()(int v) const { return (q * v + 128) / 256; }
};

Flattening flattening(double aspect) {
  const bool vertical = aspect <= 1;
  return {vertical, round_half_even(vertical ? 256.0 * aspect : 256.0 / aspect)};
}

// The positions along the circle that the arc keeps; with neither angle, all of them.
struct Selection {
  int from;
  int to;
  bool operator()(int position) const {
    return to >= from ? position >= from && position <= to : position >= from || position <= to;
  }
};

Selection selection(const std::optional<double>& start, const std::optional<double>& end, int r,
                    int s) {
  return {start ? angle_position(*start, r, s) : 0,
          end ? angle_position(*end, r, s) : std::numeric_limits<int>::max()};
}

// Steps the octant from 12 o'clock down to the diagonal, calling plot(i, j) at each point.
template <typename Plot>
void step_octant(int r, const Plot& plot) {
  int i = 0;
  int j = r;
  int d = 1 - r;
  for (;;) {
    plot(i, j);
    if (i >= j) return;
    if (d >= 0) {
      d += 2 * (i - j) + 5;
      --j;
    } else {
      d += 2 * i + 3;
    }
    ++i;
  }
}

}  // namespace

void Console::draw_arc(Coord x, Coord y, double radius, int colour, std::optional<double> start,
                       std::optional<double> end, std::optional<double> aspect) {
  operation([&] {
    if (!graphics_call_ok({x, y})) return;
    const double k = aspect.value_or(kAspect);
    if (const int error = argument_error(radius, k, start, end); error != 0) {
      raise(error);
      return;
    }

    GraphicsState& g = screen_.graphics;
    const Point centre = g.absolute(x, y);
    const int r = static_cast<int>(std::nearbyint(radius));
    const int s = round_half_even(static_cast<float>(r) * kHalfRoot2);
    const Flattening flat = flattening(k);
    const Selection selected = selection(start, end, r, s);

    const uint8_t c = colour_bit(colour);
    platform::Frame& f = screen_.frame;
    bool changed = false;
    step_octant(r, [&](int i, int j) {
      for (const Mirror& m : kMirrors) {
        int dx = m.x_from_j ? j : i;
        int dy = m.x_from_j ? i : j;
        if (flat.vertical) {
          dy = flat(dy);
        } else {
          dx = flat(dx);
        }
        const int px = centre.x + m.x_sign * dx;
        const int py = centre.y + m.y_sign * dy;
        if (!g.viewport.contains(px, py) || !selected(m.base * s + m.step * i)) continue;
        uint8_t& p = f.pixel(px, py);
        changed |= p != c;
        p = c;
      }
    });
    if (changed) screen_.touched();
    place_pen(g, centre);
    g.drawing_colour = c;
  });
}

}  // namespace verdanis
