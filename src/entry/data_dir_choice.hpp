// Where the program finds its picture files: the folder named with --data, else the current
// folder when it holds any of them, else the folder the pictures were installed in.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace verdanis {

// Whether `dir` holds at least one of the program's picture files (any case of the name).
bool holds_picture_files(const std::string& dir);

// The folder to read the pictures from. `given` is the --data folder ("" when not given): it
// must exist and hold a picture file, or nullopt is returned with `error` set. Without it, the
// current folder if it holds a picture file, else the first of `installed` that does, else
// the current folder (each missing picture is then reported by the program as it goes).
std::optional<std::string> choose_data_dir(const std::string& given,
                                           const std::vector<std::string>& installed,
                                           std::string& error);

// The folders an installed program looks in: beside its executable (../share/verdanis, so a
// copy installed under any prefix finds its own pictures), then the folder of the prefix the
// build was configured for.
std::vector<std::string> installed_data_dirs();

}  // namespace verdanis
