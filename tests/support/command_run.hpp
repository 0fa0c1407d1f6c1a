// Runs one of the built programs as a command, the way a user types it, under chosen locale
// variables.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace verdanis::testing {

struct CommandRun {
  int status = -1;
  std::string output;  // stdout and stderr together
};

// Runs `program` (a file of the build tree) with `args`, a shell command line, under the locale
// variables `locale` ("LANG=fr_FR.UTF-8", ...) and no other locale variable: with none, the
// program speaks English.
inline CommandRun run_command(const std::string& program, const std::string& args,
                              const std::string& locale = "") {
  CommandRun run;
  const std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + locale + " " +
                              std::string(VERDANIS_BINARY_DIR) + "/" + program + " " + args +
                              " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk;
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    run.output.append(chunk.data(), got);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace verdanis::testing
