// Where the program finds its picture files: the folder named with --data, else the current
// folder when it holds any of them, else each picture from the teacher's own folder when it is
// there and from the installed folder otherwise.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace verdanis {

// The program's picture files that `dir` holds, in the catalogue's order.
std::vector<std::string> pictures_in(const std::string& dir);

// Whether `dir` holds at least one of the program's picture files (any case of the name).
bool holds_picture_files(const std::string& dir);

// The folders to read the pictures from, each picture from the first that has it. `given` is
// the --data folder ("" when not given): it must exist and hold a picture file, or nullopt is
// returned with `error` set, and it is then the only folder. Without it, the current folder
// alone if it holds a picture file; else `user` (when not "") before the first of `installed`
// that holds a picture; else the current folder (each missing picture is then reported by the
// program as it goes).
std::optional<std::vector<std::string>> choose_picture_folders(
    const std::string& given, const std::string& user, const std::vector<std::string>& installed,
    std::string& error);

}  // namespace verdanis
