#include "platform/system/utf8_path.hpp"

namespace verdanis::platform {

std::filesystem::path path_from_utf8(const std::string& text) {
  return std::filesystem::path(text);  // POSIX paths are bytes, and the program's are UTF-8
}

}  // namespace verdanis::platform
