// Screenshots of the headless runner: the picture as the window shows it, and the raw screen.
#pragma once

#include <string>

#include "platform/frame.hpp"
#include "platform/screen_dump.hpp"

namespace verdanis::platform {

// Why shots could not be written into a folder, if they could not.
enum class ShotsDirProblem { None, Missing, NotAFolder, NotWritable };
// Tried by creating a file in `dir` and removing it again; on NotWritable errno tells why.
ShotsDirProblem shots_dir_problem(const std::string& dir);

// Writes DIR/NAME.png and DIR/NAME.pbm or DIR/NAME.txt. Returns false if a file cannot be written.
bool write_shot(const std::string& dir, const std::string& name, const Frame& frame);

}  // namespace verdanis::platform
