// The program from the main menu into a lesson, with the pictures that come with it: keys a
// fixed gap apart, checks between them, and readings of the trace and the lesson screen.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/graphics_text.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {

inline const KeyEvent kEnter{Key::Enter, 0};
inline const KeyEvent kEsc{Key::Escape, 0};
inline const KeyEvent kLeft{Key::Left, 0};
inline const KeyEvent kRight{Key::Right, 0};
inline const KeyEvent kUp{Key::Up, 0};
inline const KeyEvent kDown{Key::Down, 0};
inline const KeyEvent kF1{Key::F1, 0};
inline KeyEvent typed(char c) {
  return {Key::Character, static_cast<uint8_t>(c)};
}

class LessonTest : public ProgramTest {
 protected:
  static constexpr double kGap = 0.3;  // between two keys: time enough for any step

  LessonTest() { platform.set_data_dir(VERDANIS_SOURCE_DIR "/data"); }

  // Main-menu items 1 and 2, from the main menu.
  void open_bean() { press({kEnter}); }
  void open_pea() { press({kDown, kEnter}); }
  // The lesson menu's last item, from its first, and the main menu's item 1 or 2 again.
  void back_to_main_menu_from_first_item() { press({kLeft, kEnter}); }

  void press(std::initializer_list<KeyEvent> keys) {
    for (const KeyEvent& k : keys) {
      platform.press_at(ms(next_), k);
      next_ += kGap;
    }
  }
  // Runs `check` after the keys pressed so far have been handled, before the next one.
  void then(std::function<void()> check) { at(next_ - kGap / 2, std::move(check)); }
  void run() { EXPECT_EQ(run_until(next_ + 0.5), -1); }

  // The picture files read so far, in order.
  std::vector<std::string> files_read() const {
    std::vector<std::string> names;
    for (const std::string& line : platform.trace_lines) {
      const size_t at = line.find(" file ");
      if (at == std::string::npos) continue;
      const size_t start = at + 6;
      names.push_back(line.substr(start, line.find(' ', start) - start));
    }
    return names;
  }
  // Five descending tones, 999 Hz to 599 Hz, heard so far.
  int chirps() const {
    int count = 0;
    int next_tone = 0;
    for (const std::string& line : platform.trace_lines) {
      const std::string expected = "sound note " + std::to_string(999 - 100 * next_tone) + " 7";
      if (line.ends_with(expected)) {
        if (++next_tone == 5) {
          ++count;
          next_tone = 0;
        }
      } else if (line.find(" sound ") != std::string::npos) {
        next_tone = 0;
      }
    }
    return count;
  }

  int picture() const { return program.lesson.current_picture; }
  std::string label() const { return graphics_text(frame(), 22, 60, 17); }
  // The menu item (1-6) whose place under the icons shows the cursor, 0 if none, -1 if several.
  int cursor_item() const {
    int found = 0;
    for (int item = 1; item <= 6; ++item) {
      if (frame().pixel(360 + 16 * (item - 1) + 4, 168) == 0) found = found == 0 ? item : -1;
    }
    return found;
  }

 private:
  double next_ = 1.0;
};

}  // namespace verdanis::testing
