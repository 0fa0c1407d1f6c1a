// Runs one of the built programs as a command, the way a user types it, under chosen locale
// variables; and (scratch_dir.hpp) a scratch folder for what such a run reads and writes.
#pragma once

#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace verdanis::testing {

struct CommandRun {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs a command line through the system's shell (sh, or cmd on Windows), standard error
// with standard output.
CommandRun run_shell(const std::string& command);

// The locale variables set to `locale` ("LANG=fr_FR.UTF-8", ...) and no other: with none, the
// programs speak English. Put before a command of a POSIX shell.
inline std::string only_locale(const std::string& locale = "") {
  return "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + locale + " ";
}

// Runs `program` (a program of the build tree, named without its suffix) with `args`, a command
// line, under the locale variables `locale` ("NAME=VALUE", space-separated) and no other.
CommandRun run_command(const std::string& program, const std::string& args,
                       const std::string& locale = "");

// The lines of `text` longer than `columns` characters (UTF-8), which a terminal would wrap.
inline std::vector<std::string> lines_wider_than(const std::string& text, size_t columns) {
  std::vector<std::string> wide;
  size_t at = 0;
  for (size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = text.substr(at, end - at);
    size_t characters = 0;
    for (const char c : line)
      characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > columns) wide.push_back(line);
  }
  return wide;
}

}  // namespace verdanis::testing
