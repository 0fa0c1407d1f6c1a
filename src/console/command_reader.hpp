// Reading a command text (a figure or a tune string): command letters and their numbers.
//
// Blanks (space, tab) are skipped everywhere, also inside a number; letters count as
// capitals. A number is an optional sign and then one to four digits (a fifth is accepted
// only as the last thing in the text), or "=" and a three-byte reference to a variable of the
// caller: a type byte (2 int16, 3 string, 4 float, 8 double) and a 16-bit locator, low byte
// first. A ";" right after a number is taken with it; a "," is left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/var_ref.hpp"

namespace verdanis {

// A failure inside a command text: the interpreter stops and the text's caller raises
// `number`. What was done before it stays.
struct CommandError {
  int number;
};

inline bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// Where the two languages part when they read a reference.
struct ReferenceRules {
  int real_too_big;              // a real variable that does not fit in 16 bits
  int text_as_number;            // a string variable where a number stands
  bool blanks_before_reference;  // blanks may stand between "=" (or X) and its three bytes
};

// A referenced variable and the type byte the text gave it, which may not be its own.
struct Reference {
  uint8_t written_type;
  const VarRef& var;
};

class CommandReader {
 public:
  static constexpr int kEnd = -1;

  // Reads `bytes`, whose references name variables of `vars`.
  CommandReader(std::string_view bytes, const CommandText& vars, ReferenceRules rules)
      : bytes_(bytes), vars_(&vars), rules_(rules) {}

  // True when nothing but blanks is left.
  bool at_end();
  // The next character as a capital, or kEnd; `take` also takes it.
  int peek();
  int take();
  // Takes the next character if it is `c`.
  bool take_if(int c);
  // True when the next character is "+" or "-" (it is not taken).
  bool sign_follows();
  // The number standing here, or nothing when the next character cannot start one.
  std::optional<int> number();
  // A number that must stand here.
  int required_number();
  // The reference standing here, its variable known but not yet read.
  Reference reference();

 private:
  void skip_blanks();
  int digits();
  int referenced_number();

  std::string_view bytes_;
  const CommandText* vars_;
  ReferenceRules rules_;
  size_t pos_ = 0;
};

}  // namespace verdanis
