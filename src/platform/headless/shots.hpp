// Screenshots of the headless runner: the picture as the window shows it, and the raw screen.
#pragma once

#include <string>

#include "platform/frame.hpp"

namespace verdanis::platform {

// The text form of a TextMode screen: "text", 25 lines of characters (UTF-8), 25 lines of
// attribute bytes in hexadecimal, "border N".
std::string text_screen_dump(const Frame& frame);
// The graphics screen as a binary PBM (P4): a 1 bit is a black pixel.
std::string graphics_screen_pbm(const Frame& frame);

// Writes DIR/NAME.png and DIR/NAME.pbm or DIR/NAME.txt. Returns false if a file cannot be written.
bool write_shot(const std::string& dir, const std::string& name, const Frame& frame);

}  // namespace verdanis::platform
