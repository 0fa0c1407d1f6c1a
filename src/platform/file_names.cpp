/*
 * Decides which names may be looked up and which listed entry a name means. These functions work
 * on strings alone and never touch a file system, so entries from a directory and names held in
 * memory are matched by the same rules.
 */
#include "platform/file_names.hpp"

#include <cstddef>

namespace verdanis::platform {

namespace {

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool is_plain_file_name(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool same_name_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

std::optional<size_t> choose_entry(const std::vector<std::string>& names, std::string_view name) {
  std::optional<size_t> best;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!same_name_ignoring_case(names[i], name)) continue;
    // An exact match ends the search even when another spelling was already noted: for "a.pic",
    // the list "A.PIC", "a.pic" gives index 1.
    if (names[i] == name) return i;
    if (!best || names[i] < names[*best]) best = i;
  }
  return best;
}

}  // namespace verdanis::platform
