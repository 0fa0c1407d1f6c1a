// Small operations that several screens share.
#pragma once

#include "console/console.hpp"

namespace verdanis {

void play_chirp(Console& c);             // five descending tones: the program's general signal
void play_click(Console& c);             // the key click
void short_pause(Console& c, int code);  // 0.1, 0.2 or 0.3 s by the clock (codes 0, 1, 2)
void scroll_screen_blank(Console& c);    // scrolls the text screen blank
KeyText wait_for_key_press(Console& c);  // polls until a key comes (traps run meanwhile)

// Whether clock_seconds has reached `until`, a moment set as `start` plus a length. The clock
// restarts at 0 at midnight, so a reading below `start` belongs to the next day.
bool clock_reached(Console& c, float start, float until);

}  // namespace verdanis
