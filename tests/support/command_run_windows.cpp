#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/system/environment.hpp"
#include "support/command_run.hpp"

namespace verdanis::testing {

namespace {

// cmd has no `env`: the variables are set in this process for the run, which the command
// inherits, and put back afterwards.
class LocaleForRun {
 public:
  explicit LocaleForRun(const std::string& locale) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      change(name, std::nullopt);
    std::istringstream assignments(locale);
    for (std::string assignment; assignments >> assignment;) {
      const size_t equals = assignment.find('=');
      if (equals != std::string::npos)
        change(assignment.substr(0, equals), assignment.substr(equals + 1));
    }
  }
  ~LocaleForRun() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      platform::set_environment_variable(it->first.c_str(),
                                         it->second ? it->second->c_str() : nullptr);
  }
  LocaleForRun(const LocaleForRun&) = delete;
  LocaleForRun& operator=(const LocaleForRun&) = delete;

 private:
  void change(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    platform::set_environment_variable(name.c_str(), value ? value->c_str() : nullptr);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace

CommandRun run_shell(const std::string& command) {
  CommandRun run;
  // cmd strips the outer quotes of a /c line that starts with one: quote the whole line.
  FILE* pipe = ::_popen(("\"" + command + " 2>&1\"").c_str(), "rb");
  if (pipe == nullptr) return run;
  std::array<char, 4096> chunk;
  size_t got;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
    run.output.append(chunk.data(), got);
  run.status = ::_pclose(pipe);
  // Read as text, as the tests compare it: Windows' line ends become \n.
  for (size_t at; (at = run.output.find("\r\n")) != std::string::npos;)
    run.output.erase(at, 1);
  return run;
}

CommandRun run_command(const std::string& program, const std::string& args,
                       const std::string& locale) {
  const LocaleForRun variables(locale);
  return run_shell("\"" + std::string(VERDANIS_BINARY_DIR) + "/" + program +
                   VERDANIS_EXE_SUFFIX "\" " + args);
}

}  // namespace verdanis::testing
