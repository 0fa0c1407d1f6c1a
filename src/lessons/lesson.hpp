// The germination lessons: the bean (epigeal) and the pea (hypogeal).
#pragma once

#include "lessons/lesson_menu.hpp"
#include "screen_base/program.hpp"

namespace verdanis {

enum class Lesson { Bean, Pea };

// Main-menu items 1 and 2. Never returns: the pupil leaves through return_to_main_menu().
[[noreturn]] void start_lesson(Program& p, Lesson lesson);

// Picture n (1-8): read from its file unless this visit has it already, then shown as
// display_picture_step does.
LessonMove show_picture_step(Program& p, int n);
// Picture n put from its buffer with its text box, and the lesson menu run on it.
LessonMove display_picture_step(Program& p, int n);
// The text box of picture n.
void show_picture_text(Program& p, int n);

}  // namespace verdanis
