// The whole program on the headless platform: schedule keys and checks, then run it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hub/main_menu.hpp"
#include "hub/start_program.hpp"
#include "platform/headless/headless_platform.hpp"
#include "screen_base/program.hpp"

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
  // Where a run starts: at the main menu (start_program without the opening and the title, so
  // that a screen's test does not wait through them), or at the very start.
  enum class From { MainMenu, Start };

  // Runs the program until it ends or until `seconds` of virtual time; returns the exit status
  // of the program, or -1 when the time ran out first.
  int run_until(double seconds, From from = From::MainMenu) {
    return run(seconds, [&] {
      if (from == From::Start) start_program(program);
      prepare_program(program);
      open_main_menu(program);
    });
  }

  // Runs one screen (or any steps) on the prepared program: buffers reserved, error trap
  // installed, graphics screen cleared. Returns as run_until does, or kStepsReturned when
  // `steps` return.
  int run_screen(double seconds, const std::function<void()>& steps) {
    return run(seconds, [&] {
      prepare_program(program);
      steps();
    });
  }

  const platform::Frame& frame() const { return console.screen().frame; }
  std::string text(int row, int column, int length) const {
    std::string s;
    for (int c = column; c < column + length; ++c)
      s += static_cast<char>(frame().cell(row, c).code);
    return s;
  }
  uint8_t attribute(int row, int column) const { return frame().cell(row, column).attribute; }

 private:
  int run(double seconds, const std::function<void()>& body) {
    platform.end_at(ms(seconds), -1);
    return run_to_exit(body);
  }
};

}  // namespace verdanis::testing
