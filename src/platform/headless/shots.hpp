// Screenshots of the headless runner: the picture as the window shows it, and the raw screen.
#pragma once

#include <string>

#include "platform/frame.hpp"
#include "platform/screen_dump.hpp"

namespace verdanis::platform {

// Writes DIR/NAME.png and DIR/NAME.pbm or DIR/NAME.txt. Returns false if a file cannot be written.
bool write_shot(const std::string& dir, const std::string& name, const Frame& frame);

}  // namespace verdanis::platform
