/*
 * Shows the main menu and starts what the pupil chooses, for as long as the program runs. The hub
 * loop calls show_main_menu, which resets the lesson state, draws the text screen, runs the key
 * loop until Enter or Esc, and then hands control to the activity or the quit question. An
 * activity comes back by throwing BackToMainMenu, which unwinds to the hub. The menu's rows,
 * items, choice and last key live in Program, where the drawing and key functions share them; the
 * ticker belongs to one run of the key loop.
 */
#include "hub/main_menu.hpp"

#include <string>

#include "hub/activities.hpp"
#include "hub/main_menu_data.hpp"
#include "hub/quit.hpp"
#include "screen_base/clock_window.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace main_menu;

namespace {

// The whole ticker text is 107 + kTickerGap + 47 + 53 characters long, and that length decides
// when the ticker starts over.
static_assert(kTickerNotice.size() == 47 && kTickerNotice.ends_with("  "));
static_assert(kTickerInstruction.size() == 107 && kTickerSeries.size() == 53);

const std::string& ticker_text() {
  static const std::string kText = std::string(kTickerInstruction) + std::string(kTickerGap, ' ') +
                                   std::string(kTickerNotice) + std::string(kTickerSeries);
  return kText;
}

void write(Console& c, int row, int column, std::string_view text) {
  c.write_at(row, column, text, false);
}

// Item i (from 1) of the menu box is on row menu_row_base + 2 + i.
int item_row(const Program& p, int item) {
  return p.menu_row_base + 2 + item;
}

// The four local counters of the key loop: step, ticker position and entry column.
struct Ticker {
  int step = 1;
  int position = 0;
  int column = kTickerEntryColumn;
};

// menu_choice must still name the old item at the first write, which takes its highlight away. The
// choice wraps at both ends: from item 1, a delta of -1 gives 0, which becomes menu_count.
void move_highlight(Program& p, int delta) {
  Console& c = p.console;
  c.play_tone(kMoveTone.frequency, kMoveTone.ticks);
  set_text_colours(c, kBox);
  write(c, item_row(p, p.menu_choice), p.menu_col, p.menu_items[p.menu_choice - 1]);
  p.menu_choice += delta;
  if (p.menu_choice < 1) p.menu_choice = p.menu_count;
  if (p.menu_choice > p.menu_count) p.menu_choice = 1;
  set_text_colours(c, kHighlight);
  write(c, item_row(p, p.menu_choice), p.menu_col, p.menu_items[p.menu_choice - 1]);
  set_text_colours(c, kBox);
}

void show_keyword_highlights(Program& p) {
  Console& c = p.console;
  set_text_colours(c, p.menu_choice == 2 ? kKeywordOn : kPanel);
  c.write_at(kHypogeeWord, false);
  set_text_colours(c, p.menu_choice == 1 ? kKeywordOn : kPanel);
  c.write_at(kEpigeeWord, false);
  set_text_colours(c, kBox);
}

// One frame of the help ticker. `key_read`: this step read a key that did not end the loop.
void ticker_frame(Console& c, Ticker& t, bool key_read) {
  const std::string& text = ticker_text();
  // Position 0 marks the entry phase: each step starts one column further left and shows one
  // character more, so the text always ends at the window's last cell. The step that brings column
  // to the window's edge does not return but goes on to draw from offset 1.
  if (t.position == 0) {
    // Running in from the right.
    write(c, kTickerRow, t.column,
          text.substr(0, static_cast<size_t>(kTickerWindowColumn + kTickerWidth - t.column)));
    --t.column;
    short_pause(c, 0);
    if (t.column > kTickerWindowColumn) return;
    t.position = 1;
  }
  // Running through the window; beyond the end of the text the cells keep what they showed.
  if (static_cast<size_t>(t.position) < text.size()) {
    write(c, kTickerRow, kTickerWindowColumn, text.substr(t.position, kTickerWidth));
  }
  ++t.position;
  short_pause(c, 0);
  const int length = static_cast<int>(text.size());
  // While scrolling, step and position advance together, except that a step with a key moves
  // position alone. After three such keys position is 13 when step is 10, so the restart comes
  // three frames later and position can pass the end of the text, where substr would throw. The
  // reset of step also brings back the white colour.
  const bool restart = key_read ? t.step == length : t.step + 1 > length;
  if (!key_read) ++t.step;
  if (restart) t = Ticker{};
}

}  // namespace

void open_main_menu(Program& p) {
  play_chirp(p.console);
  run_main_menu_hub(p);
}

// Leaves only by an exception other than BackToMainMenu, which passes through to the caller.
void run_main_menu_hub(Program& p) {
  for (;;) {
    try {
      show_main_menu(p);
    } catch (const BackToMainMenu&) {
      // The activity is abandoned; the menu is built again from scratch.
    }
  }
}

void draw_intro_panel(Program& p) {
  Console& c = p.console;
  fill_text_panel(c, kIntroPanel, kPanel);
  drop_text_panel_shadow(c, kIntroPanel, kShadow);
  set_text_colours(c, kPanel);
  c.write_at(kPanelTitle, false);
  for (const PlacedText& line : kPanelText)
    c.write_at(line, false);
}

// poll_key gives an empty text when no key is waiting, so the ticker moves on every pass. Only the
// last character is compared for moves, so typed capitals H and P work too. menu_key tells the
// caller which key ended the loop.
void run_main_menu_keys(Program& p) {
  Console& c = p.console;
  Ticker ticker;
  for (;;) {
    p.menu_key = c.poll_key();
    const char last = last_char(p.menu_key);
    if (last == 'H') move_highlight(p, -1);
    if (last == 'P') move_highlight(p, +1);
    if (p.menu_key == kEnterKey) {
      c.play_tone(kEnterTone.frequency, kEnterTone.ticks);
      return;
    }
    if (p.menu_key == kEscKey) return;
    show_keyword_highlights(p);
    set_text_colours(c, ticker.step < kTickerGreenFromStep ? kTickerWhite : kTickerGreen);
    ticker_frame(c, ticker, !p.menu_key.empty());
  }
}

void show_main_menu(Program& p) {
  Console& c = p.console;
  clear_lesson_state_for_main_menu(p);
  c.disarm_key_trap(TrapKey::F10);
  c.disarm_key_trap(TrapKey::F1);
  c.set_mode(TextMode);
  c.set_text_size(kColumns, kRows);
  scroll_screen_blank(c);
  c.move_cursor(std::nullopt, std::nullopt, 0);
  c.set_colour(kScreen.fg, kScreen.bg, kBorder);
  c.clear_screen();
  // clear_screen leaves the last row alone: blank it in the screen's colours too.
  write(c, kRows, 1, std::string(kColumns, ' '));
  p.glossary_origin = 0;
  draw_intro_panel(p);

  p.menu_col = kMenuBox.left;
  for (size_t i = 0; i < kItems.size(); ++i)
    p.menu_items[i] = std::string(kItems[i]);
  p.menu_count = static_cast<int>(kItems.size());
  p.menu_choice = 1;
  p.menu_row_base = kMenuRowBase;

  fill_text_panel(c, kMenuBox, kBox);
  set_text_colours(c, kHighlight);
  write(c, item_row(p, 1), p.menu_col, p.menu_items[0]);
  set_text_colours(c, kBox);
  for (int i = 2; i <= p.menu_count; ++i)
    write(c, item_row(p, i), p.menu_col, p.menu_items[i - 1]);
  set_text_colours(c, kTitle);
  c.write_at(kMenuTitle, false);
  drop_text_panel_shadow(c, kMenuBox, kShadow);

  run_main_menu_keys(p);
  if (p.menu_key == kEscKey) confirm_quit(p);
  // F10 was disarmed while the menu was up and is armed again just before the activity. The
  // handler holds a reference to p, which must outlive the trap.
  c.bind_key_trap(TrapKey::F10, [&p] { open_clock_window(p); });
  c.arm_key_trap(TrapKey::F10);
  start_activity(p, p.menu_choice);
}

}  // namespace verdanis
