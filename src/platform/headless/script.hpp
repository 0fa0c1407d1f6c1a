// The headless runner's script: one command a line.
//   wait SECONDS      let the program run that much virtual time
//   key NAME ...      press keys in order (Enter Esc Up Down Left Right F1..F10 Shift Ctrl Alt
//                     Space Tab Backspace in any case, Return, Escape and Control too, or one
//                     printable character as typed)
//   type TEXT         type each character of TEXT
//   shot NAME         write NAME.png and the raw screen (NAME.pbm or NAME.txt)
// Blank lines and lines starting with '#' are ignored.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input.hpp"

namespace verdanis::platform {

// The longest one wait may be: ten virtual days, far more than any walk needs.
inline constexpr double kMaxWaitSeconds = 10 * 24 * 3600;

struct ScriptCommand {
  enum class Kind { Wait, Key, Shot } kind;
  int line = 0;
  double seconds = 0;  // Wait
  KeyEvent key;        // Key
  std::string name;    // Shot
};

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws ScriptError naming the line of the first command it cannot read.
std::vector<ScriptCommand> parse_script(const std::string& text);

}  // namespace verdanis::platform
