// The root-forms menu on its own, entered as the roots lesson enters it: a cleared graphics
// screen, F1 and F10 armed. Keys and checks follow one another on a running clock.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "console/image_block_format.hpp"
#include "roots/root_forms.hpp"
#include "roots/root_forms_data.hpp"
#include "support/graphics_text.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {

namespace rf = root_forms;

// ---- what the menu shows, read from the screen

// The item whose label stands in normal video on the inverted panel; 0 if none or several.
inline int root_forms_bar_item(const platform::Frame& frame) {
  int found = 0;
  for (int item = 1; item <= rf::kItemCount; ++item) {
    const int row = rf::kFirstItemRow + item - 1;
    const std::string_view label = rf::kItemLabels[item - 1];
    const int length = static_cast<int>(label.size());
    if (graphics_text(frame, row, rf::kItemColumn, length) == label) {
      if (found != 0) return 0;
      found = item;
    } else if (graphics_text(frame, row, rf::kItemColumn, length, true) != label) {
      return 0;
    }
  }
  return found;
}

// The white definition page with its black frame stands over the text box.
inline bool definition_page_open(const platform::Frame& frame) {
  const Point white[] = {{145, 89}, {601, 191}, {147, 91}, {597, 187}, {300, 100}};
  const Point black[] = {{148, 92}, {598, 188}, {148, 188}, {598, 92}, {144, 88}};
  for (const Point& p : white)
    if (frame.pixel(p.x, p.y) != 1) return false;
  for (const Point& p : black)
    if (frame.pixel(p.x, p.y) != 0) return false;
  return true;
}

// How often the program's general signal has started: it opens with this tone.
inline int chirp_count(const std::vector<std::string>& trace_lines) {
  int n = 0;
  for (const std::string& line : trace_lines)
    n += line.find(" sound note 999 ") != std::string::npos;
  return n;
}

class RootFormsTest : public ProgramTest {
 protected:
  struct F1Pressed {};  // what F1 does here: leaves the menu like the lesson's restart
  enum class Ended { LeftMenu, F1, TimeUp };
  using Pixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;
  enum class Video { Normal, Inverted };  // white on black, or black on white

  int menus_left = 0;
  double t = 0.5;  // where the next key or check goes

  void press(Key key, uint8_t code = 0) {
    key_at(t, key, code);
    t += 0.3;
  }
  void check(std::function<void()> f) {
    ++checks_planned_;
    at(t, [this, f = std::move(f)] {
      ++checks_run_;
      f();
    });
    t += 0.05;
  }
  void TearDown() override { EXPECT_EQ(checks_run_, checks_planned_) << "checks left unrun"; }

  // Runs the menu `runs` times in a row, as often as it is left, until `seconds`.
  Ended run_menu(int runs = 1, double seconds = -1) {
    platform.end_at(ms(seconds < 0 ? t + 0.5 : seconds), -1);
    try {
      prepare_program(program);
      console.bind_key_trap(TrapKey::F1, [] { throw F1Pressed{}; });
      console.arm_key_trap(TrapKey::F1);
      console.bind_key_trap(TrapKey::F10, [] {});
      console.arm_key_trap(TrapKey::F10);
      for (int run = 0; run < runs; ++run) {
        console.clear_screen();
        run_root_forms_menu(program);
        ++menus_left;
      }
      return Ended::LeftMenu;
    } catch (const F1Pressed&) {
      return Ended::F1;
    } catch (const platform::Shutdown&) {
      return Ended::TimeUp;
    }
  }

  int chirps() const { return chirp_count(platform.trace_lines); }
  int bar_item() const { return root_forms_bar_item(frame()); }
  bool page_open() const { return definition_page_open(frame()); }
  Pixels pixels() const { return frame().pixels; }
  std::string text_at(int row, int column, int length, Video video = Video::Normal) const {
    return graphics_text(frame(), row, column, length, video == Video::Inverted);
  }

  // A pixel of the image block held in `buffer`, counted from the block's top left corner.
  static int block_pixel(const ImageBuffer& buffer, int x, int y) {
    const auto shape = image_block::read_shape(buffer.bytes());
    return image_block::pixel_bit(buffer.bytes(), shape->width, x, y) ? 1 : 0;
  }
  ImageBuffers& buffers() { return *program.buffers; }

 private:
  int checks_planned_ = 0;
  int checks_run_ = 0;
};

}  // namespace verdanis::testing
