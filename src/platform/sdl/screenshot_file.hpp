// Ctrl+F5: the screen saved as a PNG picture.
#pragma once

#include <string>

#include "platform/frame.hpp"
#include "platform/platform.hpp"
#include "platform/screenshot_name.hpp"

namespace verdanis::platform {

// Writes the picture under the first free name in `dir`, made first if it does not exist, and
// returns its path, or an empty string when it could not be written.
std::string save_screenshot(const Frame& frame, const LocalTime& time, const std::string& dir);

}  // namespace verdanis::platform
