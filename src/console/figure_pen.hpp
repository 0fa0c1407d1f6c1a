// The arithmetic of a figure-string move: the scale, the turn and the pen's fractions.
#pragma once

#include <cstdint>

#include "console/screen.hpp"

namespace verdanis::figure {

// Sets the turn terms for a turn of `degrees` (0 to 360) counter-clockwise on the screen.
void set_turn(FigureState& state, int degrees);

struct PenStep {
  int64_t dx = 0, dy = 0;
};

// The whole-pixel step of the move (x, y) under the state's scale and turn. A turned move
// also has a fraction of a pixel (1/256 units), added into fx and fy with its carry.
PenStep pen_step(const FigureState& state, int x, int y, uint8_t& fx, uint8_t& fy);

}  // namespace verdanis::figure
