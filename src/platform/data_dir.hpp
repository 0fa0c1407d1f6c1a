// Reading the program's picture files from its data directory.
#pragma once

#include <string>
#include <string_view>

#include "platform/platform.hpp"

namespace verdanis::platform {

// A name that stays inside the directory: not empty, no path separators, no NUL, not "." or "..".
bool is_plain_file_name(std::string_view name);
// ASCII letters compared without regard to case; every other byte exactly.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// Finds `name` among the regular files of `dir` whatever the case of either, and reads at most
// `max_bytes` of it. Refuses names that are not plain and never follows a link out of `dir`.
FileRead read_data_dir_file(const std::string& dir, std::string_view name, size_t max_bytes);

}  // namespace verdanis::platform
