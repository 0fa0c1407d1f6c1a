/*
 * Reads and writes whole files through C streams, returning false with a translated reason in
 * `error` when a step fails.
 */
#include "file_io.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "i18n/messages.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

bool read_file(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    error = formatted(tr("cannot open %s: %s"), path.c_str(), std::strerror(errno));
    return false;
  }
  // One byte over the limit is asked for: a file of exactly 1,048,576 bytes passes, and a longer
  // one shows itself by filling the extra byte.
  bytes.assign(kMaxReadBytes + 1, 0);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  bytes.resize(got);
  if (failed) {
    error = formatted(tr("cannot read %s (is it a folder?)"), path.c_str());
    return false;
  }
  if (got > kMaxReadBytes) {
    error = formatted(tr("%s is larger than 1 MB: it is not a picture file"), path.c_str());
    return false;
  }
  return true;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) {
    error = formatted(tr("cannot create %s: %s"), path.c_str(), std::strerror(errno));
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes what the stream still buffers, so a full disk may show only here. It is a
  // statement of its own so that the file is closed after a failed write too.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    error = formatted(tr("cannot write %s (is the disk full?)"), path.c_str());
    std::remove(path.c_str());
    return false;
  }
  return true;
}

}  // namespace des
