// The whole program, driven from the main menu into the roots lesson.
#pragma once

#include "support/graphics_text.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {

class RootsLessonTest : public ProgramTest {
 protected:
  // Main-menu item 3: the plant page is up 0.5 s after `t`.
  void open_lesson_at(double t) {
    key_at(t, Key::Down);
    key_at(t + 0.2, Key::Down);
    key_at(t + 0.4, Key::Enter);
  }
  // Then S: the root functions page is up 1.1 s after `t`.
  void open_functions_page_at(double t) {
    open_lesson_at(t);
    key_at(t + 1.0, Key::Character, 'S');
  }
  std::string gtext(int row, int column, int length) const {
    return graphics_text(frame(), row, column, length);
  }
  const KeyTrap& trap(TrapKey key) { return console.keyboard().trap(key); }
};

}  // namespace verdanis::testing
