// The title page: the title picture, the running banner and the title tune.
#pragma once

#include "shell/program.hpp"

namespace verdanis {

void run_title(Program& p);  // returns when the user presses a key

}  // namespace verdanis
