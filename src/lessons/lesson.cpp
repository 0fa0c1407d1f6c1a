#include "lessons/lesson.hpp"

#include "shell/main_menu.hpp"

namespace verdanis {

// Placeholder until the lesson screens exist: straight back to the menu.
void start_lesson(Program&, Lesson) {
  return_to_main_menu();
}

}  // namespace verdanis
