// The program's entry: reserves the buffers and runs the screens. Never returns normally:
// ends by throwing ProgramExit (or the platform's Shutdown).
#pragma once

#include <functional>

#include "screen_base/program.hpp"

namespace verdanis {

[[noreturn]] void start_program(Program& p);

// The steps of start_program before its first screen: the buffers reserved, the error trap
// installed, the graphics screen cleared. Tests of a single screen start from here.
void prepare_program(Program& p);

// Runs `steps` (start_program, or some steps of it) until the program ends: by ProgramExit
// (key O of the quit question) or by the back end's platform::Shutdown. Returns the exit
// status, or kStepsReturned when `steps` came back without the program ending.
inline constexpr int kStepsReturned = -2;
int run_to_exit(const std::function<void()>& steps);

}  // namespace verdanis
