// What the main menu starts, and what it resets each time it is entered.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Starts the activity of main menu item 1-4. Never returns normally.
[[noreturn]] void start_activity(Program& p, int item);
// The lesson variables that every visit of the main menu sets back to 0.
void clear_lesson_state_for_main_menu(Program& p);

}  // namespace verdanis
