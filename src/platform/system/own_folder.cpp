/*
 * Works on the text of the values alone; nothing on disk is checked or created.
 */
#include "platform/system/own_folder.hpp"

namespace verdanis::platform {

std::string own_folder(const EnvironmentLookup& environment, std::string_view under_home) {
  const char* home = environment("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return std::string(home) + "/" + std::string(under_home);
}

bool names_folder_from_root(const char* value) {
  // An empty value fails here too, on its terminating zero.
  return value != nullptr && value[0] == '/';
}

}  // namespace verdanis::platform
