// The germination lessons: the bean (epigeal) and the pea (hypogeal).
#pragma once

#include "shell/program.hpp"

namespace verdanis {

enum class Lesson { Bean, Pea };

// Main-menu items 1 and 2. Never returns: the pupil leaves through return_to_main_menu().
[[noreturn]] void start_lesson(Program& p, Lesson lesson);

}  // namespace verdanis
