#include "lessons/lesson.hpp"

#include "glossary/glossary.hpp"
#include "lessons/lesson_data.hpp"
#include "lessons/lesson_menu_data.hpp"
#include "lessons/panel.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace lesson_pictures;

namespace {

// Step 1-4 of picture n within its lesson; also its picture buffer and text box.
int step_of(int n) {
  return (n - 1) % kStepsPerLesson + 1;
}

const LessonPictures& lesson_of(int n) {
  return n <= kStepsPerLesson ? kBean : kPea;
}

ImageBuffer& picture_buffer(Program& p, int n) {
  return p.buffers->picture_buffer[step_of(n) - 1];
}

}  // namespace

void start_lesson(Program& p, Lesson lesson) {
  Console& c = p.console;
  LessonState& s = p.lesson;
  const LessonPictures& pictures = lesson == Lesson::Bean ? kBean : kPea;

  c.set_mode(GraphicsMode);
  draw_lesson_frame(p);
  // Both lessons share the four picture buffers: the other lesson's pictures are gone.
  const LessonPictures& other = lesson == Lesson::Bean ? kPea : kBean;
  for (int n = other.first_picture; n < other.first_picture + kStepsPerLesson; ++n)
    s.picture_loaded[n] = 0;
  c.arm_key_trap(TrapKey::F1);
  c.bind_key_trap(TrapKey::F1, [&p] { show_key_help(p); });
  s.diagram_shown = 0;
  s.cursor_colour = lesson_menu::kCursorColour;
  s.cursor_x = lesson_menu::kFirstCursorX;
  s.cursor_y = lesson_menu::kCursorY;

  // The pictures in order, and back: each menu says where to go from its picture. On the last
  // picture the next one is not there: a chirp, and the menu again.
  LessonMove move = show_picture_step(p, pictures.first_picture);
  for (;;) {
    const int n = s.current_picture;
    if (move == LessonMove::Previous) {
      move = display_picture_step(p, n - 1);
    } else if (n == pictures.last_picture()) {
      play_chirp(c);
      move = run_lesson_menu(p);
    } else {
      move = show_picture_step(p, n + 1);
    }
  }
}

LessonMove show_picture_step(Program& p, int n) {
  Console& c = p.console;
  LessonState& s = p.lesson;
  if (is_picture(n) && s.picture_loaded[n] == 0) {
    const Picture file = lesson_of(n).files[step_of(n) - 1];
    load_catalogued_picture(c, *p.buffers, file);
    s.picture_loaded[n] = 1;
    put_catalogued_picture(c, *p.buffers, file);
    c.grab_block(kLessonPictureArea, picture_buffer(p, n));
  }
  return display_picture_step(p, n);
}

LessonMove display_picture_step(Program& p, int n) {
  Console& c = p.console;
  LessonState& s = p.lesson;
  s.current_picture = n;
  // The bean section view belongs to picture 1 only.
  if (!is_first_picture(n)) s.micro_shown[LessonState::kBeanSection] = 0;
  if (is_picture(n)) put_at(c, kLessonPictureArea, picture_buffer(p, n), PutAction::Copy);
  show_picture_text(p, n);
  // Putting this back removes the cards that the menu items lay over the picture.
  c.grab_block(kOverlayArea, p.buffers->overlay_backing_buffer);
  return run_lesson_menu(p);
}

void show_picture_text(Program& p, int n) {
  if (!is_picture(n)) return;
  Console& c = p.console;
  const TextBox& box = kTextBoxes[step_of(n) - 1];
  const PictureText& text = kTexts[n - 1];
  clear_into_viewport(c, box.cleared);
  c.draw_box(box.frame);
  c.draw_line(box.bottom_shadow.x1, box.bottom_shadow.y1, box.bottom_shadow.x2,
              box.bottom_shadow.y2);
  c.draw_line(box.right_shadow.x1, box.right_shadow.y1, box.right_shadow.x2, box.right_shadow.y2);
  if (!text.title.text.empty()) c.write_at(text.title);
  int row = text.first_row;
  for (std::string_view line : text.lines) {
    if (line.empty()) break;
    c.write_at(row++, text.column, line);
  }
  c.reset_viewport();
}

}  // namespace verdanis
