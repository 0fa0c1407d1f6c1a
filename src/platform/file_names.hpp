// The names of the program's data files: which ones stay inside the data directory, and how a
// name is matched whatever its case.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verdanis::platform {

// A name that stays inside the directory: not empty, no path separators, no NUL, not "." or "..".
bool is_plain_file_name(std::string_view name);
// ASCII letters compared without regard to case; every other byte exactly.
bool same_name_ignoring_case(std::string_view a, std::string_view b);

// Which of `names` (the entries of a directory, in any order) `name` designates: the exact
// name when there is one, else the first in byte order of those that differ only in case, so
// the choice never depends on the order the entries are listed in.
std::optional<size_t> choose_entry(const std::vector<std::string>& names, std::string_view name);

}  // namespace verdanis::platform
