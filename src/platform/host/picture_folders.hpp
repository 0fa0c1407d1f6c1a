// The folders the programs look in for the picture files: the teacher's own folder, where a
// replaced picture is kept, and the folders the pictures were installed in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace verdanis::platform {

// The teacher's own picture folder: $XDG_DATA_HOME/verdanis, else ~/.local/share/verdanis, on
// Windows %APPDATA%\VERDANIS (see own_folder); "" when there is no home. It may not exist yet.
std::string user_picture_dir();

// The folders an installed program looks in: beside its executable (../share/verdanis, so a
// copy installed under any prefix finds its own pictures), then the folder of the prefix the
// build was configured for.
std::vector<std::string> installed_data_dirs();

// Reads `name` from the first of `folders` that has it (see read_data_dir_file); Missing when
// none has. A file that is there but unreadable or short is returned as it is, never passed
// over for the next folder's.
FileRead read_from_folders(const std::vector<std::string>& folders, std::string_view name,
                           size_t max_bytes);

// The first of `folders` that has `name`, or "" when none has.
std::string folder_holding(const std::vector<std::string>& folders, std::string_view name);

}  // namespace verdanis::platform
