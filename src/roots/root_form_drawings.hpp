// The four root-form cards of the root-forms menu: drawn once per run of the menu, then shown
// from their saved images.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Draws the four cards fanned out, without their text blocks, and saves the fan.
void build_forms_overview(Program& p);

// Brings card `form` (1 to 4) to the front inverted, drawing it first if it has not been
// drawn in this run; outside the overview it also writes the form's text block.
void show_root_form(Program& p, int form);

}  // namespace verdanis
