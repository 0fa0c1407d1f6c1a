// The host's side of reading the data directory: listing its entries, and opening one of them
// only when it is a plain file that lies inside the directory. Links that lead out, folders,
// devices and pipes are treated as no file at all (on Windows: any reparse point, device or
// folder).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace verdanis::platform {

// The names of the entries of `dir`; empty when it cannot be read.
std::vector<std::string> data_dir_entry_names(const std::string& dir);

class DataDirEntry {
 public:
  // Opens `entry`, a name listed in `dir`, for reading if the rules above allow it.
  DataDirEntry(const std::string& dir, const std::string& entry);
  ~DataDirEntry();
  DataDirEntry(const DataDirEntry&) = delete;
  DataDirEntry& operator=(const DataDirEntry&) = delete;

  bool is_open() const { return handle_ != kClosed; }
  // The file's size when it was opened.
  size_t size() const { return size_; }
  // Reads up to `count` bytes into `into`; how many were read, 0 at the end or on a failure.
  size_t read(uint8_t* into, size_t count);

 private:
  static constexpr intptr_t kClosed = -1;
  intptr_t handle_ = kClosed;  // the host's descriptor or handle
  size_t size_ = 0;
};

}  // namespace verdanis::platform
