/*
 * Draws a text panel and its shadow as plain cell writes. Both functions leave their colours set
 * when they return.
 */
#include "screen_base/text_panel.hpp"

#include <string>

namespace verdanis {

void fill_text_panel(Console& c, const CellRect& panel, TextColours colours) {
  set_text_colours(c, colours);
  // Both edges count: columns 10 to 20 take 11 blanks.
  const std::string blank(static_cast<size_t>(panel.right - panel.left + 1), ' ');
  for (int row = panel.top; row <= panel.bottom; ++row)
    c.write_at(row, panel.left, blank, false);
}

void drop_text_panel_shadow(Console& c, const CellRect& panel, TextColours shadow) {
  set_text_colours(c, shadow);
  for (int row = panel.top + 1; row <= panel.bottom; ++row)
    c.write_at(row, panel.right + 1, "\xdb", false);
  // Shifted one column right, so it ends under the side shadow.
  c.write_at(panel.bottom + 1, panel.left + 1,
             std::string(static_cast<size_t>(panel.right - panel.left + 1), '\xdf'), false);
}

}  // namespace verdanis
