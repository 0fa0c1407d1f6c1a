/*
 * Sends a main menu choice to its lesson, page or quit question, and resets the lesson state for
 * the menu.
 */
#include "hub/activities.hpp"

#include "hub/main_menu.hpp"
#include "hub/quit.hpp"
#include "lessons/lesson.hpp"
#include "roots/roots.hpp"

namespace verdanis {

void start_activity(Program& p, int item) {
  // No case has a break: each relies on its call not returning, or control would run into the
  // next.
  switch (item) {
    case 1:
      start_lesson(p, Lesson::Bean);
    case 2:
      start_lesson(p, Lesson::Pea);
    case 3:
      show_plant_parts_page(p);
    default:
      confirm_quit(p);
  }
}

void clear_lesson_state_for_main_menu(Program& p) {
  LessonState& s = p.lesson;
  s.current_picture = 0;
  for (int n = 1; n <= 4; ++n)
    s.picture_loaded[n] = 0;
  s.micro_loaded = {};
  s.last_micro_view = 0;
  s.micro_shown[LessonState::kRootTip] = 0;  // the other views keep their flags
  s.cursor_x = 0;
}

}  // namespace verdanis
