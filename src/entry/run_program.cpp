#include "entry/run_program.hpp"

#include <string>

#include "shell/start_program.hpp"

namespace verdanis {

int run_program(platform::Platform& platform) {
  Console console(platform);
  Program program(console);
  int status = 0;
  try {
    start_program(program);
  } catch (const ProgramExit& e) {
    status = e.status;
  } catch (const platform::Shutdown& s) {
    status = s.status;
  }
  platform.trace("exit " + std::to_string(status));
  return status;
}

}  // namespace verdanis
