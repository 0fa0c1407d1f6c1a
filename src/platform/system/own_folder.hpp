// The folder that holds a user's own files of the program (the teacher's pictures, the
// window's settings) when no XDG variable names one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace verdanis::platform {

// An environment variable's value, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// On POSIX systems `under_home` below $HOME ("" when HOME is unset or empty). On Windows one
// folder for all of them, whatever `under_home`: VERDANIS in the user's roaming application
// data folder (%APPDATA%\VERDANIS), so that a school's roaming profile carries it from PC to
// PC; HOME is not looked at, as a shell that sets it would otherwise split the teacher's
// pictures between two folders. It may not exist yet.
std::string own_folder(const EnvironmentLookup& environment, std::string_view under_home);

// Whether an XDG variable's value is a folder named from the root: a relative one is invalid
// and ignored, as desktops do. On Windows "C:\...", "C:/..." and "\\server\..." are too.
bool names_folder_from_root(const char* value);

}  // namespace verdanis::platform
