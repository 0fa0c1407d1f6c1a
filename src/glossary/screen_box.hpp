// A rectangle of the graphics screen and the few things the glossary does with one.
#pragma once

#include "console/console.hpp"

namespace verdanis::glossary {

// Corners included.
struct ScreenBox {
  int x1, y1, x2, y2;
};

inline void grab(Console& c, const ScreenBox& b, ImageBuffer& into) {
  c.grab_block(b.x1, b.y1, b.x2, b.y2, into);
}
inline void put(Console& c, const ScreenBox& b, const ImageBuffer& from, PutAction action) {
  c.put_block(b.x1, b.y1, from, action);
}
// Black, through a viewport on the rectangle.
inline void clear(Console& c, const ScreenBox& b) {
  c.set_viewport(b.x1, b.y1, b.x2, b.y2);
  c.clear_screen();
  c.reset_viewport();
}
inline void frame(Console& c, const ScreenBox& b) {
  c.draw_line(b.x1, b.y1, b.x2, b.y2, 1, LineKind::Box);
}

}  // namespace verdanis::glossary
