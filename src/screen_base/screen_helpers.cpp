/*
 * Sounds, timed waits and rectangle operations, each a short run of calls on the Console it is
 * given. Both waits first announce what they wait for, then poll.
 */
#include "screen_base/screen_helpers.hpp"

#include <string>

namespace verdanis {

void play_chirp(Console& c) {
  // Gives the tones 999, 899, 799, 699 and 599.
  for (int n = 1; n <= 401; n += 100)
    c.play_tone(1000 - n, 0.3);
}

void play_click(Console& c) {
  c.play_tone(400, 0.1);
}

void short_pause(Console& c, int code) {
  static constexpr float kLengths[] = {0.1f, 0.2f, 0.3f};
  const float start = c.clock_seconds();
  if (code < 0 || code > 2) return;  // any other code is no pause at all
  const float until = start + kLengths[code];
  // Held by name so that it lives until the loop ends; an unnamed result would be gone before the
  // first poll.
  const Console::WaitingLoop waiting = c.expect_clock(start, until);
  while (!clock_reached(c, start, until))
    c.service_key_traps();
}

KeyText wait_for_key_press(Console& c) {
  const Console::WaitingLoop waiting = c.expect_key();
  for (;;) {
    KeyText key = c.poll_key();
    if (!key.empty()) return key;
  }
}

bool clock_reached(Console& c, float start, float until) {
  return Console::clock_reading_reached(c.clock_seconds(), start, until);
}

void scroll_screen_blank(Console& c) {
  const std::string blank(kColumns, ' ');
  for (int i = 0; i < kRows; ++i)
    c.write_text(blank, true);
}

void put_at(Console& c, const PixelRect& area, const ImageBuffer& buffer, PutAction action) {
  c.put_block(area.x1, area.y1, buffer, action);
}

void invert_area(Console& c, const PixelRect& area, ImageBuffer& buffer) {
  c.grab_block(area, buffer);
  // The grab has to come first: this puts back, inverted, what it has just saved.
  put_at(c, area, buffer, PutAction::InvertedCopy);
}

void clear_into_viewport(Console& c, const PixelRect& area) {
  c.set_viewport(area);
  c.clear_screen();
}

void clear_area(Console& c, const PixelRect& area) {
  clear_into_viewport(c, area);
  c.reset_viewport();
}

}  // namespace verdanis
