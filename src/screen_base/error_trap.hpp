// The program's one answer to every failure of a console or file operation.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Installed by start_program as the console's error handler for the whole run.
void handle_run_time_error(Program& p, int number);

}  // namespace verdanis
