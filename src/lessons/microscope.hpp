// The microscope views of the lessons: bean and pea sections, root tip, nodule.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

namespace microscope {
struct View;
}

// Shows or hides the microscope view of the current picture; chirps where there is none.
void toggle_microscope_view(Program& p);

// The view that the lesson picture offers, or nullptr (pictures 2, 4 and 6).
const microscope::View* microscope_view_of(int picture);

// When the current picture's view counts as shown: puts back what its microscope picture
// covered, if the screen saved under it is still the view's own, and lets the view count as
// hidden.
void remove_microscope_picture(Program& p);

// When the current picture's view counts as shown: puts its microscope picture on the screen
// again (a card removed over it has taken its first column).
void restore_microscope_picture(Program& p);

}  // namespace verdanis
