// A pair of text colours, foreground on background, as the text screens' tables give them.
#pragma once

#include "console/console.hpp"

namespace verdanis {

struct TextColours {
  int fg, bg;
};

inline void set_text_colours(Console& c, TextColours colours) {
  c.set_colour(colours.fg, colours.bg);
}

}  // namespace verdanis
