// The roots lesson: plant parts, root functions, root forms.
#pragma once

#include "shell/program.hpp"

namespace verdanis {

// Main-menu item 3. Never returns: the lesson ends in return_to_main_menu().
[[noreturn]] void show_plant_parts_page(Program& p);

}  // namespace verdanis
