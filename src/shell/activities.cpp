#include "shell/activities.hpp"

#include "shell/main_menu.hpp"
#include "shell/quit.hpp"

namespace verdanis {

void start_activity(Program& p, int item) {
  switch (item) {
    case 4:
      confirm_quit(p);
    default:
      // The lessons and the roots lesson come back to the menu straight away for now.
      return_to_main_menu();
  }
}

void clear_lesson_state_for_main_menu(Program& p) {
  LessonState& s = p.lesson;
  s.current_picture = 0;
  for (int n = 1; n <= 4; ++n)
    s.picture_loaded[n] = 0;
  s.micro_loaded = {};
  s.last_micro_view = 0;
  s.micro_shown[1] = 0;  // root_tip; the other views keep their flags
  s.cursor_x = 0;
}

}  // namespace verdanis
