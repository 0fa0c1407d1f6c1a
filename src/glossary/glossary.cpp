// The glossary browser: the list of terms at the top right with a bar on the current one, its
// definition in the box below, the arrows to move and ESC to close.
#include "glossary/glossary.hpp"

#include <array>
#include <string_view>

#include "glossary/definition.hpp"
#include "glossary/glossary_data.hpp"
#include "glossary/glossary_entries.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace glossary;

namespace {

constexpr int kEntryCount = static_cast<int>(glossary_entries.size());
constexpr int kLastListRow = kFirstListRow + kEntryCount - 1;

// The keys that move the bar, by the last character of their key text: the arrows, and so also
// the capitals P, H, M and K.
struct Move {
  char key;
  int rows;
};
constexpr std::array<Move, 4> kMoves = {{{'P', +1}, {'H', -1}, {'M', +1}, {'K', -1}}};

int entry_on(int row) {
  return row - kFirstListRow + 1;
}

std::string_view label_on(int row) {
  return glossary_entries[entry_on(row) - 1].label;
}

void write_help_lines(Console& c, const std::array<std::string_view, 3>& lines) {
  for (int k = 0; k < 3; ++k)
    c.write_at(kHelpRow + k, kHelpColumn, lines[k]);
}

// Written in normal video on the white panel, the label stands white on a black bar.
void write_bar(Console& c, int row) {
  c.write_at(row, kListColumn, label_on(row), false);
}

// The panel without a bar: all white, black letters.
void put_panel(Program& p) {
  put_at(p.console, kListPanel, p.buffers->panel_buffer, PutAction::InvertedCopy);
}

void clear_and_frame(Console& c, const PixelRect& area, const PixelRect& edge) {
  clear_area(c, area);
  c.draw_box(edge);
}

void open_browser(Program& p) {
  Console& c = p.console;
  ImageBuffers& b = *p.buffers;
  c.disarm_key_trap(TrapKey::F1);
  if (p.glossary_origin == 0) write_help_lines(c, kBrowserHelpLines);
  c.reset_viewport();
  c.grab_block(kDefinitionBox, b.box_backing_buffer);
  c.grab_block(kListPanel, b.list_backing_buffer);
  clear_and_frame(c, kListPanel, kListFrame);
  clear_and_frame(c, kDefinitionBox, kDefinitionBox);
  c.write_at(kTitleRow, kListColumn, kTitle);
  for (int row = kFirstListRow; row <= kLastListRow; ++row)
    c.write_at(row, kListColumn, label_on(row));
  c.grab_block(kListPanel, b.panel_buffer);
  put_panel(p);
  write_bar(c, kFirstListRow);
  show_definition(p, entry_on(kFirstListRow));
}

void close_browser(Program& p) {
  Console& c = p.console;
  put_at(c, kDefinitionBox, p.buffers->box_backing_buffer, PutAction::Copy);
  clear_area(c, kListPanel);
  put_at(c, kListPanel, p.buffers->list_backing_buffer, PutAction::Copy);
  c.arm_key_trap(TrapKey::F1);
  if (p.glossary_origin == 0) write_help_lines(c, kLessonHelpLines);
}

}  // namespace

void run_glossary(Program& p) {
  Console& c = p.console;
  open_browser(p);
  int row = kFirstListRow;  // every opening starts on the first term
  for (;;) {
    const KeyText key = wait_for_key_press(c);
    play_click(c);
    const char last = last_char(key);
    for (const Move& move : kMoves) {
      if (last == move.key) {
        row += move.rows;
        put_panel(p);
      }
    }
    if (last == '\x1b') break;
    if (row > kLastListRow) row = kFirstListRow;
    if (row < kFirstListRow) row = kLastListRow;
    if (last == '\r' && row == kLastListRow) break;
    write_bar(c, row);
    clear_and_frame(c, kDefinitionBox, kDefinitionBox);
    show_definition(p, entry_on(row));
    while (!c.poll_key().empty()) {
      // what was typed while the definition was drawn is dropped
    }
  }
  close_browser(p);
}

}  // namespace verdanis
