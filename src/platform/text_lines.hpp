// A small text file's lines, as the settings files and scripts are read.
#pragma once

#include <string_view>
#include <vector>

namespace verdanis::platform {

// The lines of `text` as std::getline gives them: split at '\n', which no line keeps (a '\r'
// before it stays), and no empty line after a last '\n'. They point into `text`.
std::vector<std::string_view> lines_of(std::string_view text);

}  // namespace verdanis::platform
