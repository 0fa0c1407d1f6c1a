// The folder Ctrl+F5 saves into: the user's own pictures folder, as this system names it.
#pragma once

#include <string>

namespace verdanis::platform {

// It may not exist yet.
std::string user_pictures_folder();

}  // namespace verdanis::platform
