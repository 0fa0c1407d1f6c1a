// Paragraphs of the help broken into lines that fit a terminal.
#pragma once

#include <cstddef>
#include <string>

namespace des {

// `text` broken at spaces into lines of at most `width` characters (UTF-8), each after `indent`
// spaces. A size such as "200 × 159" stays on one line, and so does the space that French puts
// before a colon or a semicolon.
std::string wrapped(std::string text, size_t indent, size_t width = 79);

}  // namespace des
