/*
 * Uses the POSIX calls; the 1 given to setenv replaces a value already set.
 */
#include "platform/system/environment.hpp"

#include <cstdlib>

namespace verdanis::platform {

void set_environment_variable(const char* name, const char* value) {
  if (value == nullptr) {
    ::unsetenv(name);
  } else {
    ::setenv(name, value, 1);
  }
}

}  // namespace verdanis::platform
