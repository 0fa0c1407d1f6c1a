/*
 * Lists a directory and opens single entries of it on POSIX systems. The DataDirEntry constructor
 * gets a descriptor from open_entry and keeps it only if it is a regular file; otherwise the
 * object stays closed, which callers must check with is_open before reading. The destructor closes
 * what was kept.
 */
#include "platform/host/data_dir_entry.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

namespace verdanis::platform {

namespace {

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
  // With O_NOFOLLOW, opening a symbolic link fails with ELOOP, so only links go on to the check
  // below; any other error is final.
  if (fd >= 0 || errno != ELOOP) return fd;
  const std::optional<std::string> real_dir = real_path(dir);
  const std::optional<std::string> target = real_path(path);
  if (!real_dir || !target) return -1;
  // The closing slash keeps /data-old from passing as inside /data. The root already ends in one,
  // and a second would match no path.
  const std::string inside = *real_dir == "/" ? "/" : *real_dir + "/";
  if (target->compare(0, inside.size(), inside) != 0) return -1;
  return ::open(target->c_str(), kFlags);
}

}  // namespace

std::vector<std::string> data_dir_entry_names(const std::string& dir) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(dir.c_str()), &::closedir);
  if (!d) return names;
  while (const dirent* entry = ::readdir(d.get()))
    names.emplace_back(entry->d_name);
  return names;
}

DataDirEntry::DataDirEntry(const std::string& dir, const std::string& entry) {
  const int fd = open_entry(dir, entry);
  struct stat info {};
  if (fd < 0) return;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return;
  }
  handle_ = fd;
  size_ = info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
}

DataDirEntry::~DataDirEntry() {
  if (is_open()) ::close(static_cast<int>(handle_));
}

size_t DataDirEntry::read(uint8_t* into, size_t count) {
  for (;;) {
    const ssize_t got = ::read(static_cast<int>(handle_), into, count);
    // A signal that interrupts the read is not a failure, and returning 0 for it would look like
    // the end of the file.
    if (got < 0 && errno == EINTR) continue;
    return got > 0 ? static_cast<size_t>(got) : 0;
  }
}

}  // namespace verdanis::platform
