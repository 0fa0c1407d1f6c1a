#include "lessons/microscope.hpp"

namespace verdanis {

// Placeholder until the microscope views are drawn.
void toggle_microscope_view(Program&) {}

}  // namespace verdanis
