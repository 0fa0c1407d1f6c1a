// Picture files are looked up by name among the entries of one directory, never by a path: a
// name that could reach elsewhere is refused, and a link that leads out of the directory, a
// subdirectory or a device is treated as no file at all.
#include "platform/host/data_dir.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace verdanis::platform {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

std::optional<std::string> real_path(const std::string& path) {
  std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

// Opens the entry for reading. A symbolic link is followed only when where it leads still lies
// inside the directory. O_NONBLOCK keeps a named pipe from stalling the open; such entries
// are turned away by the regular-file check afterwards.
int open_entry(const std::string& dir, const std::string& entry) {
  constexpr int kFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  const std::string path = dir + "/" + entry;
  const int fd = ::open(path.c_str(), kFlags);
  if (fd >= 0 || errno != ELOOP) return fd;
  const std::optional<std::string> real_dir = real_path(dir);
  const std::optional<std::string> target = real_path(path);
  if (!real_dir || !target) return -1;
  const std::string inside = *real_dir == "/" ? "/" : *real_dir + "/";
  if (target->compare(0, inside.size(), inside) != 0) return -1;
  return ::open(target->c_str(), kFlags);
}

}  // namespace

std::optional<std::string> find_data_dir_entry(const std::string& dir, std::string_view name) {
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), &::closedir);
  if (!d) return std::nullopt;
  std::vector<std::string> matches;
  while (const dirent* entry = ::readdir(d.get())) {
    if (same_name_ignoring_case(entry->d_name, name)) matches.emplace_back(entry->d_name);
  }
  const std::optional<size_t> chosen = choose_entry(matches, name);
  if (!chosen) return std::nullopt;
  return matches[*chosen];
}

FileRead read_data_dir_file(const std::string& dir, std::string_view name, size_t max_bytes) {
  if (!is_plain_file_name(name)) return {FileStatus::InvalidName, {}};
  const std::optional<std::string> entry = find_data_dir_entry(dir.empty() ? "." : dir, name);
  if (!entry) return {FileStatus::Missing, {}};
  const Descriptor file(open_entry(dir.empty() ? "." : dir, *entry));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return {FileStatus::Missing, {}};
  }

  // A file that fails part way through is returned with what was read, so the caller sees it
  // as a short file rather than as a complete one.
  FileRead read{FileStatus::Found, {}};
  const size_t expected = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
  read.bytes.resize(std::min(max_bytes, expected));
  size_t filled = 0;
  while (filled < max_bytes) {
    if (filled == read.bytes.size()) read.bytes.resize(std::min(max_bytes, filled + 4096));
    const ssize_t got = ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    filled += static_cast<size_t>(got);
  }
  read.bytes.resize(filled);
  return read;
}

}  // namespace verdanis::platform
