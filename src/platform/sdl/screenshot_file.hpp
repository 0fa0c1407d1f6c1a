// Ctrl+F5: the screen saved as a PNG picture in the current directory.
#pragma once

#include <string>

#include "platform/frame.hpp"
#include "platform/platform.hpp"

namespace verdanis::platform {

// "verdanis-YYYY-MM-DD-HHMMSS.png", and "...-HHMMSS-2.png" and on for later ones in the same
// second (`attempt` 2, 3, ...).
std::string screenshot_name(const LocalTime& time, int attempt);

// Writes the picture under the first free name in `dir` and returns its path, or an empty
// string when it could not be written.
std::string save_screenshot(const Frame& frame, const LocalTime& time, const std::string& dir);

}  // namespace verdanis::platform
