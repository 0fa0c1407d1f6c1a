#include <windows.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/environment.hpp"
#include "platform/system/wide_text.hpp"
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

// Read as text, as the tests compare it: Windows' line ends become \n.
void to_plain_line_ends(std::string& text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
  }
  text = std::move(plain);
}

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
  to_plain_line_ends(run.output);
  return run;
}

namespace {

// Runs `command_line` as a process of its own, without cmd (whose parsing of quoted lines
// differs between versions), its standard output and error into one pipe.
CommandRun run_process(const std::string& command_line) {
  CommandRun run;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  if (!CreatePipe(&read_end, &write_end, &inherited, 0)) {
    run.output = "CreatePipe failed: error " + std::to_string(GetLastError());
    return run;
  }
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = write_end;
  startup.hStdError = write_end;
  PROCESS_INFORMATION process{};
  std::wstring line = platform::wide_from_utf8(command_line);
  const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  // A run that could not start says why, for the test that expected it to.
  if (!started) run.output = "CreateProcessW failed: error " + std::to_string(GetLastError());
  CloseHandle(write_end);  // the child holds its own copy: the pipe ends when the child does
  if (started) {
    std::array<char, 4096> chunk;
    DWORD got = 0;
    while (ReadFile(read_end, chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr) &&
           got > 0)
      run.output.append(chunk.data(), got);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    run.status = static_cast<int>(status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  CloseHandle(read_end);
  to_plain_line_ends(run.output);
  return run;
}

}  // namespace

CommandRun run_command(const std::string& program, const std::string& args,
                       const std::string& locale) {
  const LocaleForRun variables(locale);
  return run_process("\"" + std::string(VERDANIS_BINARY_DIR) + "/" + program + VERDANIS_EXE_SUFFIX +
                     "\" " + args);
}

}  // namespace verdanis::testing
