// A lesson picture on the screen as the picture step leaves it, for the tests of what the menu
// items draw over it: the picture at (0,0), a text box beside it and the overlay backing saved.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "hub/start_program.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_platform.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "screen_base/program.hpp"

namespace verdanis::testing {

inline constexpr std::array<Picture, 8> kLessonPictureFiles = {
    Picture::bean_1, Picture::bean_2, Picture::bean_3, Picture::bean_4,
    Picture::pea_1,  Picture::pea_2,  Picture::pea_3,  Picture::pea_4};

class LessonPictureTest : public ::testing::Test {
 protected:
  using Pixels = std::vector<uint8_t>;

  platform::HeadlessPlatform platform;
  Console console{platform};
  Program program{console};

  void SetUp() override {
    platform.set_data_dir(VERDANIS_SOURCE_DIR "/data");
    prepare_program(program);
  }
  ImageBuffers& buffers() { return *program.buffers; }
  LessonState& lesson() { return program.lesson; }

  // Picture n put at (0,0), a framed box over the middle of the screen standing in for its
  // text (it crosses x = 280 and the place of the microscope pictures), the backing saved.
  void show_picture(int n) {
    console.clear_screen();
    load_catalogued_picture(console, buffers(), kLessonPictureFiles[n - 1]);
    console.put_block(0, 0, buffers().load_buffer, PutAction::Copy);
    console.draw_line(274, 48, 635, 138, 1, LineKind::Box);
    console.draw_line(276, 60, 630, 130, 1);
    console.grab_block(110, 20, 280, 160, buffers().overlay_backing_buffer);
    lesson().current_picture = n;
    platform.trace_lines.clear();
  }

  int pixel(int x, int y) const { return console.screen().frame.pixel(x, y); }
  Pixels pixels() const {
    const auto& p = console.screen().frame.pixels;
    return Pixels(p.begin(), p.end());
  }
  // The pixels that differ from `before`, as (x, y) pairs.
  std::vector<Point> changed_since(const Pixels& before) const {
    std::vector<Point> changed;
    const Pixels now = pixels();
    for (size_t i = 0; i < now.size(); ++i) {
      if (now[i] != before[i])
        changed.push_back({static_cast<int>(i % 640), static_cast<int>(i / 640)});
    }
    return changed;
  }
  bool same_in(const Pixels& before, int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (pixel(x, y) != before[y * 640 + x]) return false;
    return true;
  }

  // The text of `length` cells from (row, column) on a card that was inverted: each cell read
  // as the character whose black-on-white glyph it matches best (a leader line may cross it).
  std::string card_text(int row, int column, int length) const {
    std::string text;
    for (int c = column; c < column + length; ++c) {
      int best = 0, best_misses = 65;
      for (int code = 32; code < 256; ++code) {
        const platform::Glyph& g = platform::glyph(static_cast<uint8_t>(code));
        int misses = 0;
        for (int y = 0; y < 8; ++y) {
          for (int x = 0; x < 8; ++x) {
            const int ink = (g[y] >> (7 - x)) & 1;
            misses += pixel(8 * (c - 1) + x, 8 * (row - 1) + y) != (ink ^ 1);
          }
        }
        if (misses < best_misses) best = code, best_misses = misses;
      }
      text += best_misses <= 3 ? static_cast<char>(best) : '?';
    }
    return text;
  }

  // Whether the cells of a card row read `expected` followed by blank card, where a cell that a
  // leader line crosses (read as '?') may stand for any character.
  bool card_row_reads(int row, int column, int length, const std::string& expected) const {
    const std::string cells = card_text(row, column, length);
    int crossed = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
      const char want = i < expected.size() ? expected[i] : ' ';
      if (cells[i] == '?') {
        ++crossed;
      } else if (cells[i] != want) {
        return false;
      }
    }
    return crossed <= 2;
  }

  // A black leader end lies on a light part (else it would not show); a white one touches one.
  static bool ends_on_a_part(const Pixels& picture, int x, int y, int colour) {
    if (colour == 0) return picture[y * 640 + x] == 1;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (picture[(y + dy) * 640 + x + dx] == 1) return true;
    return false;
  }

  // A picture file as it shows when put at (x, y) on a screen of its own.
  static Pixels file_picture(const std::string& file, int x = 280, int y = 54) {
    platform::HeadlessPlatform own;
    own.set_data_dir(VERDANIS_SOURCE_DIR "/data");
    Console c(own);
    c.set_mode(GraphicsMode);
    ImageBuffer buffer(ImageBuffers::kLoadBytes);
    c.load_picture(file, buffer);
    c.put_block(x, y, buffer, PutAction::Copy);
    const auto& p = c.screen().frame.pixels;
    return Pixels(p.begin(), p.end());
  }

  // How many trace lines (after their time stamp) read `event`.
  int traced(std::string_view event) const {
    return static_cast<int>(std::count_if(
        platform.trace_lines.begin(), platform.trace_lines.end(), [&](const std::string& line) {
          const size_t space = line.find(' ');
          return space != std::string::npos && std::string_view(line).substr(space + 1) == event;
        }));
  }
  int files_read() const {
    return static_cast<int>(std::count_if(
        platform.trace_lines.begin(), platform.trace_lines.end(),
        [](const std::string& line) { return line.find(" file ") != std::string::npos; }));
  }
  // The frequencies of the tones played, in order.
  std::vector<int> tones() const {
    std::vector<int> frequencies;
    for (const std::string& line : platform.trace_lines) {
      const size_t at = line.find(" sound note ");
      if (at != std::string::npos) frequencies.push_back(std::stoi(line.substr(at + 12)));
    }
    return frequencies;
  }
  static std::vector<int> chirp() { return {999, 899, 799, 699, 599}; }
};

}  // namespace verdanis::testing
