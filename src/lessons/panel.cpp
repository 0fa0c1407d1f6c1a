/*
 * Opens, labels and turns the card over a lesson picture, and takes it away again. The viewport
 * set by open_panel has to be reset before draw_leaders, whose lines run out of the card.
 */
#include "lessons/panel.hpp"

#include "screen_base/screen_helpers.hpp"

namespace verdanis {

void open_panel(Console& c) {
  clear_into_viewport(c, kCard);
  c.draw_line(172, 21, 277, 158, 1, LineKind::Box);
  c.plot(174, 160);
  c.run_figure("C1R105U136");  // the shadow along the bottom and up the right edge
}

void write_labels(Console& c, std::span<const PlacedText> labels) {
  for (const PlacedText& label : labels)
    c.write_at(label);
}

void draw_leaders(Console& c, std::span<const Leader> leaders) {
  for (const Leader& leader : leaders) {
    if (leader.kind == Leader::Kind::Line) {
      c.draw_line(leader.x1, leader.y1, leader.x2, leader.y2, 1);
    } else {
      c.plot(leader.x1, leader.y1);
      c.run_figure(leader.figure);
    }
  }
}

void invert_panel(Program& p) {
  Console& c = p.console;
  // Leader parts inside the card turn too: a white stroke from x 264 to 290 becomes black up to
  // 280.
  invert_area(c, kCard, p.buffers->panel_buffer);
}

void put_overlay_backing(Program& p) {
  put_at(p.console, kOverlayArea, p.buffers->overlay_backing_buffer, PutAction::Copy);
}

}  // namespace verdanis
