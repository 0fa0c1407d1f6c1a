/*
 * Cuts a text into views at its newlines in one forward pass.
 */
#include "platform/text_lines.hpp"

#include <algorithm>

namespace verdanis::platform {

std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t at = 0; at < text.size();) {
    // Without a further '\n', find gives npos, the largest size_t, and min makes it the text's
    // end.
    const size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

}  // namespace verdanis::platform
