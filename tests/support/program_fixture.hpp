// The whole program on the headless platform: schedule keys and checks, then run it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/headless/headless_platform.hpp"
#include "shell/program.hpp"
#include "shell/start_program.hpp"

namespace verdanis::testing {

using platform::Key;
using platform::KeyEvent;

inline int64_t ms(double seconds) {
  return static_cast<int64_t>(seconds * 1000.0 + 0.5);
}

class ProgramTest : public ::testing::Test {
 protected:
  platform::HeadlessPlatform platform;
  Console console{platform};
  Program program{console};

  void key_at(double seconds, Key key, uint8_t code = 0) {
    platform.press_at(ms(seconds), KeyEvent{key, code});
  }
  void at(double seconds, std::function<void()> check) {
    platform.call_at(ms(seconds), std::move(check));
  }
  // Runs the program until it ends or until `seconds` of virtual time; returns the exit status
  // of the program, or -1 when the time ran out first.
  int run_until(double seconds) {
    platform.end_at(ms(seconds), -1);
    try {
      start_program(program);
    } catch (const ProgramExit& e) {
      return e.status;
    } catch (const platform::Shutdown& s) {
      return s.status;
    }
    return -2;
  }

  const platform::Frame& frame() const { return console.screen().frame; }
  std::string text(int row, int column, int length) const {
    std::string s;
    for (int c = column; c < column + length; ++c)
      s += static_cast<char>(frame().cell(row, c).code);
    return s;
  }
  uint8_t attribute(int row, int column) const { return frame().cell(row, column).attribute; }
};

}  // namespace verdanis::testing
