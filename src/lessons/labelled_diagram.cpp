#include "lessons/labelled_diagram.hpp"

namespace verdanis {

// Placeholder until the label sets are drawn.
void draw_labelled_diagram(Program&) {}

}  // namespace verdanis
