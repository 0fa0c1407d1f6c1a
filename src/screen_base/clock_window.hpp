// The F10 window with the date and an analogue clock.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// The F10 trap handler. Shows the window over the graphics screen until a key is pressed (the
// key is used up), then puts back what was under it. The face is drawn once and kept, its date
// with it: p.clock_face_ready says whether it is kept already, and is 1 on return.
void open_clock_window(Program& p);

}  // namespace verdanis
