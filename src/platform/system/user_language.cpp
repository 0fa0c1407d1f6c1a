/*
 * Names no language: the result is always an empty string.
 */
#include "platform/system/user_language.hpp"

namespace verdanis::platform {

std::string user_interface_language() {
  return {};
}

}  // namespace verdanis::platform
