// The picture files of a page: fetched next to it before the program starts and kept in
// memory, then read as the data directory is read on disk.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace verdanis::platform {

class DataFiles {
 public:
  // Files larger than this are not kept (the largest picture is a few kilobytes).
  static constexpr size_t kMaxFileBytes = 1 << 20;
  static constexpr size_t kMaxFiles = 64;

  // Keeps a file under its name. False (and nothing kept) for a name that is not a plain file
  // name, a file too large, or one file too many.
  bool add(std::string name, std::vector<uint8_t> bytes);

  // Finds `name` whatever the case of either, as in a data directory on disk (choose_entry).
  // Names that are not plain are refused.
  FileRead read(std::string_view name, size_t max_bytes) const;

 private:
  std::vector<std::string> names_;
  std::vector<std::vector<uint8_t>> contents_;  // of names_[i]
};

}  // namespace verdanis::platform
