/*
 * Draws the lesson frame and runs the six-item menu in it, one pass of the loop for each key
 * press. A pass saves the square under the cursor, draws the cursor, names its item, waits for a
 * key, acts on it and puts the square back before the cursor moves. The actions work on
 * LessonState and the buffers, which the diagram and microscope code share, so whatever lies over
 * the picture is taken off before a LessonMove goes back to the caller.
 */
#include "lessons/lesson_menu.hpp"

#include <algorithm>
#include <string>

#include "glossary/glossary.hpp"
#include "lessons/labelled_diagram.hpp"
#include "lessons/lesson_menu_data.hpp"
#include "lessons/microscope.hpp"
#include "lessons/panel.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace lesson_menu;

namespace {

const MenuItem* item_under_cursor(int cursor_x) {
  for (const MenuItem& item : kItems) {
    if (item.cursor_x == cursor_x) return &item;
  }
  return nullptr;
}

// Changes the wording only: Enter still runs an item whose label is dotted. The zeros in
// unavailable_at match no picture, as pictures count from 1.
std::string_view label_on_picture(const MenuItem& item, int picture) {
  const auto& off = item.unavailable_at;
  const bool available = std::find(off.begin(), off.end(), picture) == off.end();
  return available ? item.label : item.unavailable_label;
}

// Left and up move one item left, right and down one item right, wrapping round at the ends.
int cursor_move(Program& p, char ch) {
  const int x = p.lesson.cursor_x;
  if (ch == 'K' || ch == 'H') {
    play_click(p.console);
    // From 360 a step left would give 344, before the first icon, so the move is 440 - 360 = +80;
    // going right from 440 it is -80.
    return x - kCursorStep < kFirstCursorX ? kLastCursorX - x : -kCursorStep;
  }
  if (ch == 'M' || ch == 'P') {
    play_click(p.console);
    return x + kCursorStep > kLastCursorX ? kFirstCursorX - x : kCursorStep;
  }
  return 0;
}

}  // namespace

void draw_lesson_frame(Program& p) {
  Console& c = p.console;
  write_labels(c, kHelpHint);
  write_labels(c, kBars);
  c.draw_box(kFrameBox);
  invert_area(c, kIconBar, p.buffers->icon_bar_buffer);
  c.draw_box(kIconBar);
  // The fill spreads until lines stop it, so the frame and both boxes have to stand before it.
  c.flood_fill(kStripeSeedX, kStripeSeedY, Tile{std::string(1, kStripeTile)});
  draw_leaders(c, kEdgeStrokes);
}

LessonMove run_lesson_menu(Program& p) {
  Console& c = p.console;
  LessonState& s = p.lesson;
  ImageBuffer& under_cursor = p.buffers->cursor_backing_buffer;
  s.diagram_shown = 0;
  bool leave = false;
  for (;;) {
    c.arm_key_trap(TrapKey::F1);
    c.grab_block(s.cursor_x, s.cursor_y, s.cursor_x + kCursorSize, s.cursor_y + kCursorSize,
                 under_cursor);
    c.plot(s.cursor_x, s.cursor_y);
    c.run_figure(CommandText("C=", VarRef(s.cursor_colour), kCursorFigure));
    const MenuItem* item = item_under_cursor(s.cursor_x);
    if (item != nullptr)
      c.write_at(kLabelRow, kLabelColumn, label_on_picture(*item, s.current_picture));

    s.last_key = wait_for_key_press(c);
    const char ch = last_char(s.last_key);
    // Only the step is worked out here: cursor_x must keep its value until the saved square is
    // back in its place.
    const int dx = cursor_move(p, ch);

    if (ch == '\r' && item != nullptr) {
      switch (item->item) {
        case Item::next_picture:
          leave_picture(p);
          // Returning is put off to the end of the pass, so that the cursor is erased first.
          leave = true;
          break;
        case Item::diagram:
          toggle_diagram(p);
          break;
        case Item::previous_picture:
          leave_picture(p);
          // The return below skips the end of the pass, so the cursor is erased here too.
          c.put_block(s.cursor_x, s.cursor_y, under_cursor, PutAction::Copy);
          if (go_to_previous_picture(p)) return LessonMove::Previous;
          break;
        case Item::microscope:
          toggle_microscope_view(p);
          break;
        case Item::glossary:
          run_glossary(p);
          break;
        case Item::main_menu:
          return_to_main_menu();
      }
    }

    c.put_block(s.cursor_x, s.cursor_y, under_cursor, PutAction::Copy);
    s.cursor_x += dx;
    if (leave) return LessonMove::Next;
  }
}

void leave_picture(Program& p) {
  // Put back without asking whether a card is open, because the backing holds the picture as first
  // drawn.
  put_overlay_backing(p);
  p.lesson.diagram_shown = 0;
  remove_microscope_picture(p);
}

void toggle_diagram(Program& p) {
  LessonState& s = p.lesson;
  if (s.diagram_shown == 0) {
    s.diagram_shown = 1;
    draw_labelled_diagram(p);
    return;
  }
  put_overlay_backing(p);
  s.diagram_shown = 0;
  // The backing took the first column of a microscope picture that counts as shown.
  restore_microscope_picture(p);
}

// Leaves current_picture for the caller to change. Picture 5 chirps like picture 1, so the pea
// never leads back to the bean.
bool go_to_previous_picture(Program& p) {
  const int n = p.lesson.current_picture;
  if (lesson_pictures::is_first_picture(n)) {
    play_chirp(p.console);
    return false;
  }
  return lesson_pictures::is_picture(n);
}

}  // namespace verdanis
