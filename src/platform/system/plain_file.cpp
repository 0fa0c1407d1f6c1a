/*
 * Moves byte strings through C streams; write_file opens and closes its own stream around
 * write_all, while the other two functions leave the caller's stream open.
 */
#include "platform/system/plain_file.hpp"

#include <algorithm>

namespace verdanis::platform {

FileHandle open_file(const std::string& path, const char* mode) {
  return FileHandle(std::fopen(path.c_str(), mode));
}

bool read_up_to(std::FILE* file, size_t max_bytes, std::string& out) {
  out.clear();
  char buffer[4096];
  while (out.size() < max_bytes) {
    const size_t want = std::min(sizeof buffer, max_bytes - out.size());
    const size_t got = std::fread(buffer, 1, want, file);
    out.append(buffer, got);
    // A short read means end of file or an error, and only ferror tells them apart.
    if (got < want) return !std::ferror(file);
  }
  return true;
}

bool write_all(std::FILE* file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fflush(file) == 0 && written;
}

bool write_file(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = write_all(file, bytes);
  // fclose stands first so that the stream is closed even after a failed write.
  return std::fclose(file) == 0 && written;
}

}  // namespace verdanis::platform
