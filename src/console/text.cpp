// The two screen modes, text colours, the cursor, and writing text in both modes.
#include <algorithm>

#include "console/console.hpp"
#include "console/line_stepper.hpp"
#include "platform/font.hpp"

namespace verdanis {

namespace {

// Packs both colours into one byte: the foreground's low four bits, the background in bits 4 to 6,
// and bit 7 for foregrounds 16 to 31. Foreground 20 on background 1 gives 0x80 | 0x10 | 0x04 =
// 0x94. The mask keeps a background of 8 to 15 out of bit 7, so 9 is stored as 1.
uint8_t attribute_of(int foreground, int background) {
  return static_cast<uint8_t>((foreground >= 16 ? 0x80 : 0) | ((background & 7) << 4) |
                              (foreground & 15));
}

}  // namespace

void Console::set_mode(DisplayMode mode, bool colour_enabled) {
  operation([&] {
    platform::Frame& f = screen_.frame;
    // Asking for the mode already in force keeps the picture, the colours and the cursor; a change
    // of either setting resets them all.
    if (mode == f.mode && colour_enabled == f.colour_enabled) {
      return;
    }
    f.mode = mode;
    f.colour_enabled = colour_enabled;
    f.cells.fill(platform::Cell{' ', 0x07});
    f.pixels.fill(0);
    f.border = 0;
    screen_.foreground = 7;
    screen_.background = 0;
    screen_.attribute = 0x07;
    screen_.cursor_row = 1;
    screen_.cursor_column = 1;
    // The viewport, the pen and the drawing colour of the earlier mode must not carry over into
    // the new one.
    screen_.graphics = GraphicsState{};
    screen_.touched();
    platform_.trace(mode == TextMode ? "mode text" : "mode graphics");
  });
}

void Console::set_text_size(int columns, int rows) {
  operation([&] {
    if (columns != kColumns || rows != kRows) raise(kInvalidCall);
  });
}

void Console::set_colour(int foreground, int background, std::optional<int> border) {
  operation([&] {
    // All the values are checked before the first one is stored, so a refused call leaves the
    // colours and the border as they were.
    if (screen_.mode() != TextMode || foreground < 0 || foreground > 31 || background < 0 ||
        background > 15 || (border && (*border < 0 || *border > 15))) {
      raise(kInvalidCall);
      return;
    }
    screen_.foreground = foreground;
    screen_.background = background;
    screen_.attribute = attribute_of(foreground, background);
    // New text colours show only in what is written later, so the border alone can change the
    // picture here.
    if (border && screen_.frame.border != *border) {
      screen_.frame.border = static_cast<uint8_t>(*border);
      screen_.touched();
    }
  });
}

void Console::move_cursor(std::optional<int> row, std::optional<int> column,
                          std::optional<int> visible) {
  operation([&] {
    if ((visible && *visible != 0 && *visible != 1) || (row && (*row < 1 || *row > kRows)) ||
        (column && (*column < 1 || *column > kColumns))) {
      raise(kInvalidCall);
      return;
    }
    if (visible) screen_.cursor_visible = *visible == 1;
    if (row) screen_.cursor_row = *row;
    if (column) screen_.cursor_column = *column;
    if (row || column) {
      // A move always ends a pending wrap, even one that keeps the row.
      if (screen_.cursor_column > kColumns) screen_.cursor_column = kColumns;
    }
  });
}

// Moves rows 2 to kWindowBottom up by one and blanks the row set free; rows below the window stay
// put. The copy runs forwards onto an earlier place, so the overlap does no harm. In text mode the
// new row takes the current attribute, in graphics mode it is black.
void Console::scroll_window() {
  platform::Frame& f = screen_.frame;
  if (f.mode == TextMode) {
    std::copy(f.cells.begin() + kColumns, f.cells.begin() + kWindowBottom * kColumns,
              f.cells.begin());
    std::fill(f.cells.begin() + (kWindowBottom - 1) * kColumns,
              f.cells.begin() + kWindowBottom * kColumns, platform::Cell{' ', screen_.attribute});
  } else {
    const int row_bytes = kScreenWidth * 8;  // one text row of pixels
    std::copy(f.pixels.begin() + row_bytes, f.pixels.begin() + kWindowBottom * row_bytes,
              f.pixels.begin());
    std::fill(f.pixels.begin() + (kWindowBottom - 1) * row_bytes,
              f.pixels.begin() + kWindowBottom * row_bytes, 0);
  }
  screen_.touched();
}

// From the bottom row of the screen the cursor returns into the window, which scrolls to make
// room; the bottom row itself never scrolls.
void Console::line_end() {
  screen_.cursor_column = 1;
  if (screen_.cursor_row == kRows) {
    screen_.cursor_row = kWindowBottom;
    scroll_window();
  } else if (screen_.cursor_row == kWindowBottom) {
    scroll_window();
  } else {
    ++screen_.cursor_row;
  }
}

// Returns whether the picture changed. The caller moves the cursor, reports the change and wraps
// first, as the column must be at most kColumns here.
bool Console::put_character(uint8_t code) {
  platform::Frame& f = screen_.frame;
  if (f.mode == TextMode) {
    platform::Cell& cell = f.cell(screen_.cursor_row, screen_.cursor_column);
    const platform::Cell written{code, screen_.attribute};
    if (cell == written) return false;
    cell = written;
    return true;
  }
  // A graphics cell is opaque: the glyph white on black, whatever the drawing colour.
  const platform::Glyph& g = platform::glyph(code);
  const int x0 = (screen_.cursor_column - 1) * 8;
  const int y0 = (screen_.cursor_row - 1) * 8;
  bool changed = false;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // Bit 7 of a glyph row is its leftmost pixel: a row of 0xC0 lights x = 0 and x = 1.
      const uint8_t v = (g[y] & (0x80 >> x)) ? 1 : 0;
      uint8_t& p = f.pixel(x0 + x, y0 + y);
      changed |= p != v;
      p = v;
    }
  }
  return changed;
}

void Console::write_text(std::string_view text, bool line_end_after) {
  operation([&] {
    // A text too long for the rest of the row starts on a new one, unless it already starts in
    // column 1. With a wrap pending the column is kColumns + 1 and the room 0, so any text but an
    // empty one moves down.
    const int room = kColumns - (screen_.cursor_column - 1);
    if (static_cast<int>(text.size()) > room && screen_.cursor_column != 1) line_end();
    bool changed = false;
    for (const char ch : text) {
      if (screen_.cursor_column > kColumns) line_end();
      changed |= put_character(static_cast<uint8_t>(ch));
      // Past the last column this leaves a pending wrap: the line end waits for the next
      // character, so a text that just fills its row does not scroll by itself.
      ++screen_.cursor_column;
    }
    if (changed) screen_.touched();
    if (line_end_after) line_end();
  });
}

void Console::clear_screen() {
  operation([&] {
    platform::Frame& f = screen_.frame;
    GraphicsState& g = screen_.graphics;
    // Text mode clears the window alone and keeps the rows below it. In graphics mode a set
    // viewport limits the clearing to its own area and leaves the cursor where it is.
    if (f.mode == TextMode) {
      std::fill(f.cells.begin(), f.cells.begin() + kWindowBottom * kColumns,
                platform::Cell{' ', screen_.attribute});
      screen_.cursor_row = 1;
      screen_.cursor_column = 1;
    } else if (!g.viewport_set) {
      f.pixels.fill(0);
      screen_.cursor_row = 1;
      screen_.cursor_column = 1;
      g.reset_pen();
      g.drawing_colour = 1;
    } else {
      raster::fill_box(f, g.viewport, g.viewport, 0);
      g.reset_pen();
      g.drawing_colour = 1;
    }
    screen_.touched();
  });
}

}  // namespace verdanis
