// The F10 window with the date and an analogue clock.
#pragma once

#include "shell/program.hpp"

namespace verdanis {

void open_clock_window(Program& p);  // the F10 trap handler

// Shows the window over the graphics screen until a key is pressed (the key is used up), then
// puts back what was under it. The face is drawn once and kept, its date with it: `face_ready`
// says whether it is kept already, and is 1 on return.
void show_clock_window(Program& p, int& face_ready);

}  // namespace verdanis
