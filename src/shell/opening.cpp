#include "shell/opening.hpp"

namespace verdanis {

// Placeholder until the opening animation exists.
void run_opening(Program&) {}

}  // namespace verdanis
