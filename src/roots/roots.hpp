// The roots lesson: plant parts, root functions, root forms.
#pragma once

#include "console/console.hpp"
#include "screen_base/program.hpp"

namespace verdanis {

// Main-menu item 3, and where the lesson starts again after F1 in the root-forms menu. Never
// returns: the lesson ends in return_to_main_menu().
[[noreturn]] void show_plant_parts_page(Program& p);

// The plant with its ground line and labels; draws only.
void draw_plant_parts(Console& c);

// The plant page's F1 handler: the glossary over the page.
void glossary_trap_handler(Program& p);

// The root functions page, then the root-forms menu, then the main menu.
[[noreturn]] void show_root_functions_page(Program& p);

// The F1 handler from the root-forms menu on: abandons whatever the lesson was showing and
// starts it again at the plant page. Throws RestartRootsLesson, which the lesson's entry
// catches, so the call stack does not grow however often the pupil starts again.
[[noreturn]] void restart_roots_lesson(Program& p);
struct RestartRootsLesson {};

}  // namespace verdanis
