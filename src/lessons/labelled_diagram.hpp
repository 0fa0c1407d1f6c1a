// The labelled diagram of a lesson picture: a panel of labels with leader lines to the parts.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Draws the panel and the label set of the current picture.
void draw_labelled_diagram(Program& p);

}  // namespace verdanis
