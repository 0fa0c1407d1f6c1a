/*
 * Windows paths are UTF-16, so the text is widened before the path is built.
 */
#include "platform/system/utf8_path.hpp"
#include "platform/system/wide_text.hpp"

namespace verdanis::platform {

std::filesystem::path path_from_utf8(const std::string& text) {
  return std::filesystem::path(wide_from_utf8(text));
}

}  // namespace verdanis::platform
