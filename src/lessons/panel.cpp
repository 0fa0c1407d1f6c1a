/*
 * Draws the card laid over a lesson picture: open_panel clears and frames it, labels and leaders
 * follow, and invert_panel then swaps black and white.
 */
#include "lessons/panel.hpp"

namespace verdanis {

void open_panel(Console& c) {
  c.set_viewport(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
  c.clear_screen();
  c.draw_line(172, 21, 277, 158, 1, LineKind::Box);
  c.plot(174, 160);
  // From (174, 160) the strokes end at (279, 24), inside the card, so invert_panel turns them too.
  c.run_figure("C1R105U136");  // the shadow along the bottom and up the right edge
}

void write_labels(Console& c, std::span<const Label> labels) {
  for (const Label& label : labels)
    c.write_at(label.row, label.column, label.text);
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

// show_view calls this after the leaders: a white stroke starting at x 264 turns black up to 280
// and stays white beyond.
void invert_panel(Program& p) {
  Console& c = p.console;
  ImageBuffer& panel = p.buffers->panel_buffer;
  c.grab_block(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, panel);
  c.put_block(kPanelLeft, kPanelTop, panel, PutAction::InvertedCopy);
}

void put_overlay_backing(Program& p) {
  p.console.put_block(kOverlayLeft, kOverlayTop, p.buffers->overlay_backing_buffer,
                      PutAction::Copy);
}

}  // namespace verdanis
