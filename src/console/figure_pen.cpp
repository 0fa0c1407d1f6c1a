// Scaling and turning figure-string moves.
//
// The turn terms are 32-bit reals and every step of the turn is done at that precision, so
// that a figure of many short turned moves lands on the same pixels every time.
#include "console/figure_pen.hpp"

#include <cmath>

namespace verdanis::figure {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kScreenAspect = 107.0f / 256.0f;  // exact in 32 bits

// A 32-bit product rounded on its own, so that no fused multiply-add can merge it with the
// sum it feeds.
float product(float a, float b) {
  return static_cast<float>(static_cast<double>(a) * static_cast<double>(b));
}

// Adds a turned component (in pixels) to the pen: returns the whole step and carries the
// fraction into `fraction`.
int64_t fixed_point_step(float component, uint8_t& fraction) {
  const auto n = static_cast<int64_t>(std::nearbyint(component * 256.0f));
  int64_t step = n >> 8;  // floor(n / 256)
  int sum = fraction + static_cast<int>(n & 255);
  if (sum >= 256) {
    sum -= 256;
    ++step;
  }
  fraction = static_cast<uint8_t>(sum);
  return step;
}

}  // namespace

void set_turn(FigureState& state, int degrees) {
  const float theta = static_cast<float>(degrees) * kRadiansPerDegree;
  // Sine and cosine worked out in double and rounded once: the same terms on every platform.
  const auto sin_theta = static_cast<float>(std::sin(static_cast<double>(theta)));
  const auto cos_theta = static_cast<float>(std::cos(static_cast<double>(theta)));
  state.turned = true;
  state.c = cos_theta;
  state.u = -product(sin_theta, kScreenAspect);
  state.w = sin_theta / kScreenAspect;
}

PenStep pen_step(const FigureState& state, int x, int y, uint8_t& fx, uint8_t& fy) {
  int64_t sx = x;
  int64_t sy = y;
  if (state.scale != 0) {
    sx = sx * state.scale / 4;  // truncated toward zero
    sy = sy * state.scale / 4;
  }
  if (!state.turned) return {sx, sy};
  const auto xf = static_cast<float>(sx);
  const auto yf = static_cast<float>(sy);
  const float turned_x = product(xf, state.c) + product(yf, state.w);
  const float turned_y = product(yf, state.c) + product(xf, state.u);
  return {fixed_point_step(turned_x, fx), fixed_point_step(turned_y, fy)};
}

}  // namespace verdanis::figure
