#include <cstdlib>

#include "platform/system/environment.hpp"

namespace verdanis::platform {

void set_environment_variable(const char* name, const char* value) {
  // An empty value removes the variable from the C library's copy of the environment.
  ::_putenv_s(name, value == nullptr ? "" : value);
}

}  // namespace verdanis::platform
