// The names of the program's data files: which ones stay inside the data directory, and how a
// name is matched whatever its case.
#pragma once

#include <string_view>

namespace verdanis::platform {

// A name that stays inside the directory: not empty, no path separators, no NUL, not "." or "..".
bool is_plain_file_name(std::string_view name);
// ASCII letters compared without regard to case; every other byte exactly.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

}  // namespace verdanis::platform
