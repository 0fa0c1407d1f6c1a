// Where the running program's own file lies, for what is kept beside it.
#pragma once

#include <string>

namespace verdanis::platform {

// The folder of the running executable, without a trailing separator; "." when the system
// cannot tell.
std::string executable_directory();

}  // namespace verdanis::platform
