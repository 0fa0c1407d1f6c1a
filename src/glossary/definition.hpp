// One definition of the glossary in its box.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Writes the four lines of glossary entry `entry` (1 to 15) into the definition box, which the
// caller has just cleared and framed, then turns the whole box, frame included, to black on
// white with one grab and one inverting put.
void show_definition(Program& p, int entry);

}  // namespace verdanis
