/*
 * Redraws a yes/no question with its shadow and polls the keyboard until N or O comes, in either
 * case; another key, or none, just leads to the next turn.
 */
#include "hub/quit.hpp"

namespace verdanis {

namespace {

constexpr std::string_view kQuestion = " Voulez vous quitter  Oui/Non ?    [O] / [N] ";
constexpr int kRow = 22, kColumn = 19;
static_assert(kQuestion.size() == 45);

void to_capitals(KeyText& key) {
  for (char& ch : key) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
}

}  // namespace

void confirm_quit(Program& p) {
  Console& c = p.console;
  // Each turn draws the same question again: nothing changes until a key comes.
  const Console::WaitingLoop waiting = c.expect_key();
  for (;;) {
    c.disarm_key_trap(TrapKey::F10);
    c.set_colour(15, 4);
    c.write_at(kRow, kColumn, kQuestion, false);
    c.set_colour(0, 3);
    // The shadow is the question's 45 cells moved one to the right: the text fills columns 19 to
    // 63, the shadow columns 20 to 64.
    for (int column = kColumn + 1; column <= kColumn + 45; ++column) {
      c.write_at(kRow + 1, column, "\xdf", false);
    }
    c.write_at(kRow, kColumn + 45, "\xdb", false);
    p.key_text = c.poll_key();
    to_capitals(p.key_text);
    if (p.key_text == "N") return_to_main_menu();
    if (p.key_text == "O") {
      c.set_mode(TextMode, false);
      c.clear_screen();
      // Caught by run_to_exit, which returns the status 0.
      throw ProgramExit{0};
    }
  }
}

}  // namespace verdanis
