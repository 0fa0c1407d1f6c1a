// The opening animation that runs before the title.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

void run_opening(Program& p);  // ten seconds, or less when a key is pressed

}  // namespace verdanis
