/*
 * Does nothing: standard output and error stay as they are.
 */
#include "platform/system/terminal.hpp"

namespace verdanis::platform {

void use_parent_terminal() {}

}  // namespace verdanis::platform
