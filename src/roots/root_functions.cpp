// The roots lesson's second page, the five functions of roots, and the lesson's way on into
// the root-forms menu and back to the main menu.
#include <string>

#include "roots/root_forms.hpp"
#include "roots/root_functions_data.hpp"
#include "roots/roots.hpp"
#include "screen_base/clock_window.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace root_functions;

namespace {

static_assert(kMessage.size() == kColumns);

void draw_functions_page(Console& c) {
  c.set_mode(TextMode);
  for (int i = 0; i < kBlankLines; ++i)
    c.write_text("", true);
  c.set_colour(kScreen.fg, kScreen.bg, kBorder);
  c.clear_screen();
  c.move_cursor(std::nullopt, std::nullopt, 0);
  c.write_at(kMessageRow, 1, kMessage);

  fill_text_panel(c, kPanelCells, kPanel);
  drop_text_panel_shadow(c, kPanelCells, kShadow);

  for (const Line& line : kLines) {
    set_text_colours(c, line.colours);
    c.write_at(line.text);
  }
}

}  // namespace

void show_root_functions_page(Program& p) {
  Console& c = p.console;
  draw_functions_page(c);
  // The key that ends the wait stays queued: it is the first key the menu reads.
  c.wait_key_or_timeout(0);
  set_text_colours(c, kWipe);
  scroll_screen_blank(c);

  c.bind_key_trap(TrapKey::F1, [&p] { restart_roots_lesson(p); });
  c.arm_key_trap(TrapKey::F1);
  p.overview_pass = 0;
  c.set_mode(GraphicsMode);
  c.clear_screen();
  c.bind_key_trap(TrapKey::F10, [&p] { open_clock_window(p); });
  c.arm_key_trap(TrapKey::F10);
  run_root_forms_menu(p);
  c.disarm_key_trap(TrapKey::F1);
  return_to_main_menu();
}

}  // namespace verdanis
