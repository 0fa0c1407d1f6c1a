// Runs one of the built programs as a command, the way a user types it, under chosen locale
// variables; and (scratch_dir.hpp) a scratch folder for what such a run reads and writes.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace verdanis::testing {

struct CommandRun {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs a shell command line, standard error with standard output.
inline CommandRun run_shell(const std::string& command) {
  CommandRun run;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk;
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    run.output.append(chunk.data(), got);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// The locale variables set to `locale` ("LANG=fr_FR.UTF-8", ...) and no other: with none, the
// programs speak English. Put before a command.
inline std::string only_locale(const std::string& locale = "") {
  return "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + locale + " ";
}

// Runs `program` (a file of the build tree) with `args`, a shell command line, under the locale
// variables `locale` and no other locale variable.
inline CommandRun run_command(const std::string& program, const std::string& args,
                              const std::string& locale = "") {
  return run_shell(only_locale(locale) + std::string(VERDANIS_BINARY_DIR) + "/" + program + " " +
                   args);
}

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
