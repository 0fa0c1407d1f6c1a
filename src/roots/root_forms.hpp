// The root forms: the menu of the four forms, their cards and their definition pages.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Runs the menu on a cleared graphics screen; returns when the pupil leaves it.
void run_root_forms_menu(Program& p);

// Writes the definition of form 1 to 4 onto the white definition page, black on white.
void write_form_definition(Program& p, int form);

}  // namespace verdanis
