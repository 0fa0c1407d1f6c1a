// The language the user chose for the system itself, for when no locale variable says one.
#pragma once

#include <string>

namespace verdanis::platform {

// A locale name such as "fr_FR"; empty where the system has no such setting apart from the
// locale variables (POSIX).
std::string user_interface_language();

}  // namespace verdanis::platform
