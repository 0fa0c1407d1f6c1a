/*
 * Collects a shell command's output through a pipe, then its exit status; run_command only builds
 * the line that run_shell runs.
 */
#include "support/command_run.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace verdanis::testing {

CommandRun run_shell(const std::string& command) {
  CommandRun run;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk;
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    run.output.append(chunk.data(), got);
  const int status = ::pclose(pipe);
  // Exit code 3 gives 3; a shell ended by a signal gives -1, as when popen fails.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

CommandRun run_command(const std::string& program, const std::string& args,
                       const std::string& locale) {
  // The shell splits args into words, so quotes inside them count.
  return run_shell(only_locale(locale) + std::string(VERDANIS_BINARY_DIR) + "/" + program + " " +
                   args);
}

}  // namespace verdanis::testing
