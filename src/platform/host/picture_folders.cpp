/*
 * Works out which folders may hold the pictures and searches a list of folders in order.
 * user_picture_dir and installed_data_dirs only build paths and do not check that they exist; the
 * two search functions take any such list and leave the lookup in each folder to
 * read_data_dir_file.
 */
#include "platform/host/picture_folders.hpp"

#include <cstdlib>
#include <filesystem>

#include "platform/host/data_dir.hpp"
#include "platform/system/executable_path.hpp"

namespace verdanis::platform {

std::string user_picture_dir() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is invalid and ignored, as desktops do.
  if (data_home != nullptr && data_home[0] == '/') return std::string(data_home) + "/verdanis";
  const char* home = std::getenv("HOME");
  // An empty HOME counts as none, or the result would be a folder at the root of the file system.
  if (home == nullptr || home[0] == '\0') return {};
  return std::string(home) + "/.local/share/verdanis";
}

std::vector<std::string> installed_data_dirs() {
  std::vector<std::string> dirs;
  // Named without "bin/..", as a person would write it.
  dirs.push_back(std::filesystem::path(executable_directory() + "/" + VERDANIS_DATA_DIR_FROM_BIN)
                     .lexically_normal()
                     .string());
  if (const std::string installed = VERDANIS_INSTALLED_DATA_DIR; !installed.empty())
    dirs.push_back(installed);
  return dirs;
}

FileRead read_from_folders(const std::vector<std::string>& folders, std::string_view name,
                           size_t max_bytes) {
  for (const std::string& folder : folders) {
    FileRead read = read_data_dir_file(folder, name, max_bytes);
    // Only Missing moves the search on; an invalid name is reported by the first folder.
    if (read.status != FileStatus::Missing) return read;
  }
  return {FileStatus::Missing, {}};
}

std::string folder_holding(const std::vector<std::string>& folders, std::string_view name) {
  for (const std::string& folder : folders) {
    // A limit of 0 bytes finds and opens the file without reading any of its contents.
    if (read_data_dir_file(folder, name, 0).status == FileStatus::Found) return folder;
  }
  return {};
}

}  // namespace verdanis::platform
