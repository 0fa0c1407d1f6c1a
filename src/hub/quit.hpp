// The quit question: the only way out of the program.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Asks "Oui/Non ?": N goes back to the main menu, O ends the program. Never returns.
[[noreturn]] void confirm_quit(Program& p);

}  // namespace verdanis
