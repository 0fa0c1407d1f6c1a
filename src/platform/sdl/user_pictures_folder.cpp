/*
 * Gets its answer from pictures_folder, lending it std::getenv as the way to look names up.
 */
#include "platform/sdl/user_pictures_folder.hpp"

#include <cstdlib>

#include "platform/sdl/pictures_folder.hpp"

namespace verdanis::platform {

std::string user_pictures_folder() {
  return pictures_folder([](const char* name) { return std::getenv(name); });
}

}  // namespace verdanis::platform
