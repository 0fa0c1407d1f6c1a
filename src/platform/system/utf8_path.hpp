// A file system path from the program's UTF-8 text, whatever the system's own encoding of paths.
#pragma once

#include <filesystem>
#include <string>

namespace verdanis::platform {

std::filesystem::path path_from_utf8(const std::string& text);

}  // namespace verdanis::platform
