// The main menu: the hub from which every activity starts and to which each one comes back.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

[[noreturn]] void open_main_menu(Program& p);  // from the title: chirp, then the menu
void draw_intro_panel(Program& p);
void run_main_menu_keys(Program& p);
// Builds the menu screen, runs its key loop and starts the chosen activity; never returns
// normally: the activity ends by return_to_main_menu() or the program ends.
void show_main_menu(Program& p);
// Runs the main menu again each time an activity comes back to it.
[[noreturn]] void run_main_menu_hub(Program& p);

}  // namespace verdanis
