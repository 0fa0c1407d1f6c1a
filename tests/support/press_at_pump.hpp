// A headless platform that presses one key at the n-th time the program asks for key events:
// each dispatch point asks once, so the press lands between any two chosen steps of a screen.
// An overlay it opens is closed by ESC half a second later.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/headless/headless_platform.hpp"

namespace verdanis::testing {

class PressAtPump : public platform::HeadlessPlatform {
 public:
  PressAtPump(int64_t pump, platform::Key key) : pump_(pump), key_(key) {}
  int64_t pumps = 0;
  std::function<void(int64_t ms)> on_press;  // told the virtual time of the press

  std::optional<platform::KeyEvent> next_key() override {
    if (++pumps == pump_) {
      press_at(now_ms() + 500, platform::KeyEvent{platform::Key::Escape, 0});
      if (on_press) on_press(now_ms());
      return platform::KeyEvent{key_, 0};
    }
    return HeadlessPlatform::next_key();
  }

 private:
  int64_t pump_;
  platform::Key key_;
};

}  // namespace verdanis::testing
