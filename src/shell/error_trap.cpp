#include "shell/error_trap.hpp"

namespace verdanis {

// Placeholder until the error box exists: the console has already traced the number.
void handle_run_time_error(Program&, int) {}

}  // namespace verdanis
