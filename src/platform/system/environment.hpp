// Changing the process's environment variables.
#pragma once

namespace verdanis::platform {

// Sets `name` to `value`, or removes it when `value` is nullptr.
void set_environment_variable(const char* name, const char* value);

}  // namespace verdanis::platform
