// The roaming application data known folder, wherever the user or the school's profile policy
// has moved it.
#include <shlobj.h>
#include <windows.h>

#include "platform/system/own_folder.hpp"
#include "platform/system/wide_text.hpp"

namespace verdanis::platform {

std::string own_folder(const EnvironmentLookup&, std::string_view) {
  PWSTR path = nullptr;
  std::string folder;
  if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &path) == S_OK)
    folder = utf8_from_wide(path) + "\\VERDANIS";
  CoTaskMemFree(path);
  return folder;
}

bool names_folder_from_root(const char* value) {
  if (value == nullptr) return false;
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  const bool drive = ((value[0] | 0x20) >= 'a' && (value[0] | 0x20) <= 'z') && value[1] == ':' &&
                     separator(value[2]);
  return drive || separator(value[0]);
}

}  // namespace verdanis::platform
