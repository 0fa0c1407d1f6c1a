/*
 * Prints messages wrapped at `wrapped`'s default width, reports to stdout and refusals to stderr.
 */
#include <cstdio>

#include "commands.hpp"
#include "wrapped_text.hpp"

namespace des {

void print_paragraph(const std::string& text) {
  std::fputs(wrapped(text, 0).c_str(), stdout);
}

void print_refusal(const std::string& text) {
  // The prefix is added before wrapping, so it counts towards the first line's width.
  std::fputs(wrapped("des: " + text, 0).c_str(), stderr);
}

}  // namespace des
