/*
 * Reads the link /proc/self/exe and keeps what comes before its last slash.
 */
#include "platform/system/executable_path.hpp"

#include <unistd.h>

#include <array>
#include <string_view>

namespace verdanis::platform {

std::string executable_directory() {
  std::array<char, 4096> path{};
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return ".";
  // readlink writes no terminating zero, so the text's extent comes from the returned length.
  const std::string_view exe(path.data(), static_cast<size_t>(length));
  const size_t slash = exe.find_last_of('/');
  return slash == std::string_view::npos ? "." : std::string(exe.substr(0, slash));
}

}  // namespace verdanis::platform
