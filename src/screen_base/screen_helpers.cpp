#include "screen_base/screen_helpers.hpp"

#include <string>

namespace verdanis {

void play_chirp(Console& c) {
  for (int n = 1; n <= 401; n += 100)
    c.play_tone(1000 - n, 0.3);
}

void play_click(Console& c) {
  c.play_tone(400, 0.1);
}

void short_pause(Console& c, int code) {
  static constexpr float kLengths[] = {0.1f, 0.2f, 0.3f};
  const float start = c.clock_seconds();
  // Any other code is no pause at all; reading the clock again in the same tick would wait
  // for the next one.
  if (code < 0 || code > 2) return;
  const float until = start + kLengths[code];
  const Console::ClockWait wait = c.expect_clock(start, until);
  while (!clock_reached(c, start, until))
    c.service_key_traps();
}

KeyText wait_for_key_press(Console& c) {
  for (;;) {
    KeyText key = c.poll_key();
    if (!key.empty()) return key;
  }
}

bool clock_reached(Console& c, float start, float until) {
  return Console::clock_reading_reached(c.clock_seconds(), start, until);
}

void scroll_screen_blank(Console& c) {
  const std::string blank(80, ' ');
  for (int i = 0; i < 25; ++i)
    c.write_text(blank, true);
}

}  // namespace verdanis
