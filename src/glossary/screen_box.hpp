// The few things the glossary does with a rectangle of the graphics screen.
#pragma once

#include "console/console.hpp"
#include "console/pixel_rect.hpp"

namespace verdanis::glossary {

inline void grab(Console& c, const PixelRect& b, ImageBuffer& into) {
  c.grab_block(b.x1, b.y1, b.x2, b.y2, into);
}
inline void put(Console& c, const PixelRect& b, const ImageBuffer& from, PutAction action) {
  c.put_block(b.x1, b.y1, from, action);
}
// Black, through a viewport on the rectangle.
inline void clear(Console& c, const PixelRect& b) {
  c.set_viewport(b.x1, b.y1, b.x2, b.y2);
  c.clear_screen();
  c.reset_viewport();
}
inline void frame(Console& c, const PixelRect& b) {
  c.draw_line(b.x1, b.y1, b.x2, b.y2, 1, LineKind::Box);
}

}  // namespace verdanis::glossary
