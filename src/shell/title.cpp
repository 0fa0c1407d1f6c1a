#include "shell/title.hpp"

namespace verdanis {

// Placeholder until the title page exists.
void run_title(Program&) {}

}  // namespace verdanis
