/*
 * Keeps files in two parallel vectors, where one index joins a name to its bytes, so both must
 * grow together.
 */
#include "platform/web/data_files.hpp"

#include <algorithm>
#include <optional>

#include "platform/file_names.hpp"

namespace verdanis::platform {

bool DataFiles::add(std::string name, std::vector<uint8_t> bytes) {
  if (!is_plain_file_name(name) || bytes.size() > kMaxFileBytes) return false;
  // This match is exact: names differing only in case take two entries, and choose_entry picks
  // between them in `read`.
  const auto same = std::find(names_.begin(), names_.end(), name);
  if (same != names_.end()) {
    contents_[static_cast<size_t>(same - names_.begin())] = std::move(bytes);
    return true;
  }
  // Tested after the duplicate search, so a kept file can still be replaced when all 64 places are
  // taken.
  if (names_.size() >= kMaxFiles) return false;
  names_.push_back(std::move(name));
  contents_.push_back(std::move(bytes));
  return true;
}

FileRead DataFiles::read(std::string_view name, size_t max_bytes) const {
  if (!is_plain_file_name(name)) return {FileStatus::InvalidName, {}};
  const std::optional<size_t> chosen = choose_entry(names_, name);
  if (!chosen) return {FileStatus::Missing, {}};
  const std::vector<uint8_t>& bytes = contents_[*chosen];
  // A file longer than `max_bytes` is cut there and still reported as Found.
  const auto length = static_cast<std::ptrdiff_t>(std::min(max_bytes, bytes.size()));
  return {FileStatus::Found, std::vector<uint8_t>(bytes.begin(), bytes.begin() + length)};
}

}  // namespace verdanis::platform
