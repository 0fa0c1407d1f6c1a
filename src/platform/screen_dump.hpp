// The raw screen in the two forms that shots are kept in and compared by.
#pragma once

#include <string>

#include "platform/frame.hpp"

namespace verdanis::platform {

// The text form of a TextMode screen: "text", 25 lines of characters (UTF-8), 25 lines of
// attribute bytes in hexadecimal, "border N".
std::string text_screen_dump(const Frame& frame);
// The graphics screen as a binary PBM (P4): a 1 bit is a black pixel.
std::string graphics_screen_pbm(const Frame& frame);

}  // namespace verdanis::platform
