/*
 * Stacks a console on the platform and a program on the console, then traces and returns
 * run_to_exit's status.
 */
#include "entry/run_program.hpp"

#include <string>

#include "hub/start_program.hpp"

namespace verdanis {

int run_program(platform::Platform& platform) {
  Console console(platform);
  Program program(console);
  const int status = run_to_exit([&program] { start_program(program); });
  platform.trace("exit " + std::to_string(status));
  return status;
}

}  // namespace verdanis
