// Reading a figure string: command letters and their numbers.
//
// Blanks (space, tab) are skipped everywhere, also inside a number; letters count as
// capitals. A number is an optional sign and then one to four digits (a fifth is accepted
// only as the last thing in the text), or "=" and a three-byte reference to a variable of the
// caller: a type byte (2 int16, 4 float, 8 double) and a 16-bit locator, low byte first.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "console/var_ref.hpp"

namespace verdanis::figure {

// A failure inside a figure string: the interpreter stops and the string's caller raises
// `number`. What was drawn and set before it stays.
struct FigureError {
  int number;
};

class FigureReader {
 public:
  explicit FigureReader(const CommandText& text) : text_(text), bytes_(text.bytes()) {}

  // True when nothing but blanks is left.
  bool at_end();
  // Takes the next character, letters as capitals. Call only when !at_end().
  char take();
  // Takes the next character if it is `c`.
  bool take_if(char c);
  // True when the next character is "+" or "-" (it is not taken).
  bool sign_follows();
  // The number standing here, or nothing when the next character cannot start one. A ";"
  // right after a number is taken with it; a "," is left.
  std::optional<int> number();
  // A number that must stand here.
  int required_number();

 private:
  void skip_blanks();
  int digits();
  int reference();

  const CommandText& text_;
  const std::string& bytes_;
  size_t pos_ = 0;
};

}  // namespace verdanis::figure
