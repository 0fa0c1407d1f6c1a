// Reading the program's picture files from its data directory on the host's file system.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_names.hpp"
#include "platform/platform.hpp"

namespace verdanis::platform {

// The entry of `dir` that the program reads for `name` (see choose_entry).
std::optional<std::string> find_data_dir_entry(const std::string& dir, std::string_view name);

// Finds `name` among the regular files of `dir` whatever the case of either, and reads at most
// `max_bytes` of it. Refuses names that are not plain and never follows a link out of `dir`.
FileRead read_data_dir_file(const std::string& dir, std::string_view name, size_t max_bytes);

}  // namespace verdanis::platform
