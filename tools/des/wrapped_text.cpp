/*
 * Breaks a text into indented lines of at most width characters where the words allow it. Spaces
 * that must hold are first replaced by a marker byte, then words are gathered line by line, and
 * the marker turns back into spaces at the end.
 */
#include "wrapped_text.hpp"

#include <algorithm>

namespace des {

std::string wrapped(std::string text, size_t indent, size_t width) {
  // The spaces that must not break are glued while the lines are made.
  constexpr char kGlue = '\x01';
  // The 4 bytes are two spaces and the two-byte UTF-8 sign.
  for (size_t at; (at = text.find(" × ")) != std::string::npos;)
    text.replace(at, 4, std::string(1, kGlue) + "×" + kGlue);
  for (const char* mark : {" :", " ;"})
    for (size_t at; (at = text.find(mark)) != std::string::npos;)
      text[at] = kGlue;
  std::string out, line;
  size_t line_characters = 0;
  const auto characters = [](const std::string& word) {
    size_t n = 0;
    for (const char c : word)
      n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  size_t at = 0;
  while (at < text.size()) {
    const size_t space = text.find(' ', at);
    const std::string word = text.substr(at, space == std::string::npos ? space : space - at);
    at = space == std::string::npos ? text.size() : space + 1;
    if (word.empty()) continue;
    // A word too long for any line is put on one of its own, not split.
    if (line_characters > 0 && indent + line_characters + 1 + characters(word) > width) {
      out += std::string(indent, ' ') + line + '\n';
      line.clear();
      line_characters = 0;
    }
    if (line_characters > 0) {
      line += ' ';
      ++line_characters;
    }
    line += word;
    line_characters += characters(word);
  }
  if (line_characters > 0) out += std::string(indent, ' ') + line + '\n';
  std::replace(out.begin(), out.end(), kGlue, ' ');
  return out;
}

}  // namespace des
