// A panel of blank text cells with a drop shadow one cell right and one row down, as the text
// screens draw their boxes.
#pragma once

#include "console/console.hpp"
#include "screen_base/text_colours.hpp"

namespace verdanis {

// Rows and columns of the text screen, inclusive.
struct CellRect {
  int top, left, bottom, right;
};

// Blanks every cell of `panel` in `colours`.
void fill_text_panel(Console& c, const CellRect& panel, TextColours colours);
// In `shadow` colours: a full block right of every row but the first, then upper half blocks
// along the row below, from the second column to the one right of the panel.
void drop_text_panel_shadow(Console& c, const CellRect& panel, TextColours shadow);

}  // namespace verdanis
