// The F10 window with the date and an analogue clock.
#pragma once

#include "shell/program.hpp"

namespace verdanis {

void open_clock_window(Program& p);  // the F10 trap handler

}  // namespace verdanis
