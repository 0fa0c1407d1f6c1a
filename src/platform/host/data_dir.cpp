// Picture files are looked up by name among the entries of one directory, never by a path: a
// name that could reach elsewhere is refused, and a link that leads out of the directory, a
// subdirectory or a device is treated as no file at all (data_dir_entry.hpp).
#include "platform/host/data_dir.hpp"

#include <algorithm>
#include <vector>

#include "platform/host/data_dir_entry.hpp"

namespace verdanis::platform {

std::optional<std::string> find_data_dir_entry(const std::string& dir, std::string_view name) {
  std::vector<std::string> matches = data_dir_entry_names(dir);
  matches.erase(std::remove_if(matches.begin(), matches.end(),
                               [name](const std::string& entry) {
                                 return !same_name_ignoring_case(entry, name);
                               }),
                matches.end());
  const std::optional<size_t> chosen = choose_entry(matches, name);
  if (!chosen) return std::nullopt;
  return matches[*chosen];
}

FileRead read_data_dir_file(const std::string& dir, std::string_view name, size_t max_bytes) {
  if (!is_plain_file_name(name)) return {FileStatus::InvalidName, {}};
  const std::string folder = dir.empty() ? "." : dir;
  const std::optional<std::string> entry = find_data_dir_entry(folder, name);
  if (!entry) return {FileStatus::Missing, {}};
  DataDirEntry file(folder, *entry);
  if (!file.is_open()) return {FileStatus::Missing, {}};

  // A file that fails part way through is returned with what was read, so the caller sees it
  // as a short file rather than as a complete one.
  FileRead read{FileStatus::Found, {}};
  read.bytes.resize(std::min(max_bytes, file.size()));
  size_t filled = 0;
  while (filled < max_bytes) {
    if (filled == read.bytes.size()) read.bytes.resize(std::min(max_bytes, filled + 4096));
    const size_t got = file.read(read.bytes.data() + filled, read.bytes.size() - filled);
    if (got == 0) break;
    filled += got;
  }
  read.bytes.resize(filled);
  return read;
}

}  // namespace verdanis::platform
