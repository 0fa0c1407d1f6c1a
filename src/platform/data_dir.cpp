// (First version; hardened and tested separately.)
#include "platform/data_dir.hpp"

#include <dirent.h>

#include <cstdio>

namespace verdanis::platform {

// The bytes allowed in a name are settled here, before read_data_dir_file touches the directory.
// The length 3 is given because the literal holds a NUL: built from the pointer alone, the view
// would end after the backslash and a NUL in a name would go unnoticed.
bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Adding 32 takes 'A' (65) to 'a' (97); bytes outside A to Z are left alone, whatever the
    // locale.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

FileRead read_data_dir_file(const std::string& dir, std::string_view name, size_t max_bytes) {
  if (!is_plain_file_name(name)) return {FileStatus::InvalidName, {}};
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return {FileStatus::Missing, {}};
  std::string found;
  while (const dirent* entry = readdir(d)) {
    if (same_name_ignoring_case(entry->d_name, name)) {
      // The spelling the directory uses is copied out, because fopen needs it where case matters
      // and d_name is not valid after closedir.
      found = entry->d_name;
      break;
    }
  }
  closedir(d);
  if (found.empty()) return {FileStatus::Missing, {}};
  FILE* f = std::fopen((dir + "/" + found).c_str(), "rb");
  if (f == nullptr) return {FileStatus::Missing, {}};
  FileRead read{FileStatus::Found, std::vector<uint8_t>(max_bytes)};
  // The buffer starts at the limit and shrinks to what was read: a 10-byte file with a limit of
  // 100 gives 10 bytes.
  read.bytes.resize(std::fread(read.bytes.data(), 1, max_bytes, f));
  std::fclose(f);
  return read;
}

}  // namespace verdanis::platform
