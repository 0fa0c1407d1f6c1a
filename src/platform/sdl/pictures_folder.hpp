// Where Ctrl+F5 puts its pictures: the user's pictures folder, as the desktop names it.
#pragma once

#include <functional>
#include <string>

namespace verdanis::platform {

// An environment variable's value, or nullptr when it is not set.
using GetEnvironment = std::function<const char*(const char* name)>;

// The folder named by XDG_PICTURES_DIR in the user's folder settings
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), else by the variable
// XDG_PICTURES_DIR, else ~/Pictures; the current folder when there is no home. It may not
// exist yet.
std::string pictures_folder(const GetEnvironment& environment);

}  // namespace verdanis::platform
