// The Pictures known folder, wherever the user or the school's profile policy has moved it.
#include <shlobj.h>
#include <windows.h>

#include "platform/sdl/user_pictures_folder.hpp"
#include "platform/system/wide_text.hpp"

namespace verdanis::platform {

std::string user_pictures_folder() {
  PWSTR path = nullptr;
  std::string folder = ".";
  if (SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &path) == S_OK) {
    folder = utf8_from_wide(path);
  }
  CoTaskMemFree(path);
  return folder;
}

}  // namespace verdanis::platform
