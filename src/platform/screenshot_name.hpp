// The name a screenshot is saved under.
#pragma once

#include <string>

#include "platform/platform.hpp"

namespace verdanis::platform {

// "verdanis-YYYY-MM-DD-HHMMSS.png", and "...-HHMMSS-2.png" and on for later ones in the same
// second (`attempt` 2, 3, ...).
std::string screenshot_name(const LocalTime& time, int attempt);

}  // namespace verdanis::platform
