// The glossary: the browser of fifteen terms with their definitions, and the F1 key-help box of
// the germination lessons.
#pragma once

#include "screen_base/program.hpp"

namespace verdanis {

// Opens the browser over the current graphics screen and returns when the pupil closes it,
// with the screen as it was (but for the lesson help lines when glossary_origin is 0).
void run_glossary(Program& p);
// The F1 handler of the germination lessons: a box of key help in the definition box's place,
// closed by any key (which stays queued for the lesson); it leaves F1 disarmed.
void show_key_help(Program& p);

}  // namespace verdanis
