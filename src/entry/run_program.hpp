#pragma once

#include "platform/platform.hpp"

namespace verdanis {

// Runs the program on `platform` until it ends (key O of the quit question, or the back end's
// Shutdown); traces the exit and returns the exit status.
int run_program(platform::Platform& platform);

}  // namespace verdanis
