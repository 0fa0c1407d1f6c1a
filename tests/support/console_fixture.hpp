// A console on the headless platform, for tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"

namespace verdanis::testing {

using platform::Key;
using platform::KeyEvent;

class ConsoleTest : public ::testing::Test {
 protected:
  platform::HeadlessPlatform platform;
  Console console{platform};

  // The characters of a text row (1-based) as a byte string.
  std::string row_text(int row) const {
    std::string s;
    for (int column = 1; column <= 80; ++column) {
      s += static_cast<char>(console.screen().frame.cell(row, column).code);
    }
    return s;
  }
  uint8_t attribute(int row, int column) const {
    return console.screen().frame.cell(row, column).attribute;
  }
  int pixel(int x, int y) const { return console.screen().frame.pixel(x, y); }
  int cursor_row() const { return console.screen().cursor_row; }
  int cursor_column() const { return console.screen().cursor_column; }
  // Virtual time passes (the console idles through it).
  void run_for_ms(int64_t ms) {
    const int64_t until = platform.now_ms() + ms;
    while (platform.now_ms() < until)
      platform.wait_for_key(until - platform.now_ms());
  }
};

}  // namespace verdanis::testing
