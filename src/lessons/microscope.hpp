// The microscope views of the lessons: bean and pea sections, root tip, nodule.
#pragma once

#include "shell/program.hpp"

namespace verdanis {

// Shows or hides the microscope view of the current picture.
void toggle_microscope_view(Program& p);

}  // namespace verdanis
