// Whole small files read and written through the C library's streams. The program's own files
// (its settings, traces, scripts, shots) need no more; the C++ streams would bring the C++
// library's locale machinery into the program and start it up on their first use.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace verdanis::platform {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` (bytes as given: no translation of line ends) with `mode` "rb", "wb" or "ab".
FileHandle open_file(const std::string& path, const char* mode);

// Reads at most `max_bytes` of `file` into `out`. False (errno set) when reading failed, with
// what was read before the failure in `out`.
bool read_up_to(std::FILE* file, size_t max_bytes, std::string& out);

// Writes `bytes` to `file` and flushes it; false when any of it could not be written.
bool write_all(std::FILE* file, std::string_view bytes);

// `bytes` as the whole of the file at `path`, created or emptied; false when it could not be
// opened, written or closed.
bool write_file(const std::string& path, std::string_view bytes);

}  // namespace verdanis::platform
