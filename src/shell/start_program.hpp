// The program's entry: reserves the buffers and runs the screens. Never returns normally:
// ends by throwing ProgramExit (or the platform's Shutdown).
#pragma once

#include "shell/program.hpp"

namespace verdanis {

[[noreturn]] void start_program(Program& p);

// The steps of start_program before its first screen: the buffers reserved, the error trap
// installed, the graphics screen cleared. Tests of a single screen start from here.
void prepare_program(Program& p);

}  // namespace verdanis
