// Windows speaks UTF-16 in its wide calls; the program keeps text and paths in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace verdanis::platform {

std::wstring wide_from_utf8(std::string_view text);
std::string utf8_from_wide(std::wstring_view text);

}  // namespace verdanis::platform
