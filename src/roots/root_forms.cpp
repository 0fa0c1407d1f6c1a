/*
 * Runs the root-forms menu one key at a time. The bar's row gives the current item, and shown_form
 * tells whether Enter can open a definition at once or must choose the item first. The panel, the
 * fan of cards and the screen under a definition page are kept as saved images, put back to erase
 * what was drawn over them.
 */
#include "roots/root_forms.hpp"

#include <string>

#include "roots/root_form_drawings.hpp"
#include "roots/root_forms_data.hpp"
#include "screen_base/screen_helpers.hpp"
#include "screen_base/write_over_picture.hpp"

namespace verdanis {

using namespace root_forms;

namespace {

static_assert(kItemLabels[0].size() == 12 && kItemLabels[kQuitItem - 1].size() == 12);

void put_panel(Program& p) {
  put_at(p.console, kPanel, p.buffers->panel_buffer, PutAction::InvertedCopy);
}

void put_overview(Program& p) {
  put_at(p.console, kOverview, p.buffers->overview_buffer, PutAction::Copy);
}

void write_bar(Console& c, int row) {
  c.write_at(row, kItemColumn, kItemLabels[row - kFirstItemRow]);
}

// The panel is drawn white on black, saved for the bar, then put back inverted.
void draw_menu_panel(Program& p) {
  Console& c = p.console;
  clear_area(c, kPanel);
  c.draw_box(kPanelFrame);
  c.draw_box(kTextBox);
  c.write_at(kPanelTitle);
  c.write_at(kVersionLine);
  for (int item = 1; item <= kItemCount; ++item)
    write_bar(c, item + kFirstItemRow - 1);
  for (int row = kShadowTop; row <= kShadowBottom; ++row)
    c.write_at(row, kShadowColumn, kShadowSide);
  for (int column = kShadowFirstColumn; column <= kShadowLastColumn; ++column)
    c.write_at(kShadowRow, column, kShadowBottomEdge);
  // Saved before the inversion, because put_panel inverts on every put and must give the same
  // picture each time.
  c.grab_block(kPanel, p.buffers->panel_buffer);
  put_panel(p);
  for (const PlacedText& t : kKeyHelp)
    c.write_at(t);
}

// Arrow keys are judged by their last character: H and K move the bar up, P and M down.
bool accepted(char key) {
  switch (key) {
    case '\r':
    case '1':
    case '2':
    case '3':
    case '4':
    case 'P':
    case 'M':
    case 'K':
    case 'H':
    case '\x1b':
      return true;
    default:
      return false;
  }
}

// The current item's card in front and its text, or the farewell texts on "  Quitter   ".
// Returns the form now shown, 0 for none.
int select_item(Program& p, int item) {
  // The fan goes back first, which takes away the previous item's inverted card.
  put_overview(p);
  if (item == kQuitItem) {
    for (const PlacedText& t : kQuitBlock)
      p.console.write_at(t);
    return 0;
  }
  show_root_form(p, item);
  return item;
}

// A white page over the text box with the form's definition; any key takes it away again.
void show_definition_page(Program& p, int form) {
  Console& c = p.console;
  ImageBuffer& backing = p.buffers->overlay_backing_buffer;
  c.reset_viewport();
  c.grab_block(kPageBacking, backing);
  // The white fill and its border span 145 to 601 across, inside the saved 144 to 602, so the
  // restore removes the whole page.
  c.set_viewport(kPageViewport, 1, 1);
  c.reset_viewport();
  c.draw_box(kPageFrame, 0);
  write_form_definition(p, form);
  wait_for_key_press(c);
  put_at(c, kPageBacking, backing, PutAction::Copy);
}

}  // namespace

void write_form_definition(Program& p, int form) {
  for (const DefinitionLine& line : kDefinitions) {
    if (line.form == form) write_over_picture(p.console, line.text);
  }
}

void run_root_forms_menu(Program& p) {
  Console& c = p.console;
  // With old flags still set, the overview would be built from inverted images.
  p.card_cached = {};
  c.reset_viewport();
  int shown_form = 0;  // the form last chosen; 0 at the start although form 1 shows
  int row = kFirstItemRow;

  build_forms_overview(p);
  play_chirp(c);
  draw_menu_panel(p);
  write_bar(c, row);
  show_root_form(p, 1);
  c.write_at(kTextBoxTitle);

  for (;;) {
    c.reset_viewport();
    const char key = last_char(wait_for_key_press(c));
    if (!accepted(key)) continue;
    play_chirp(c);
    const bool enter = key == '\r';
    // Enter on a form already chosen skips to its definition.
    if (!(enter && shown_form != 0)) {
      if (key == 'P' || key == 'M') {
        // Erases the old bar; write_bar then draws the new one.
        ++row;
        put_panel(p);
      }
      if (key == 'H' || key == 'K') {
        --row;
        put_panel(p);
      }
      if (key == '\x1b') return;
      // The bar wraps round: row 9 becomes 4, and row 3 becomes 8.
      if (row >= kFirstItemRow + kItemCount) row = kFirstItemRow;
      if (row < kFirstItemRow) row = kFirstItemRow + kItemCount - 1;
      const int item = row - kFirstItemRow + 1;
      if (enter && item == kQuitItem) return;
      write_bar(c, row);
      shown_form = select_item(p, item);
    }
    if (enter) {
      show_definition_page(p, shown_form);
      // The next Enter therefore chooses the item again before opening its page.
      shown_form = 0;
    }
  }
}

}  // namespace verdanis
