// Small operations that several screens share.
#pragma once

#include "console/console.hpp"

namespace verdanis {

void play_chirp(Console& c);             // five descending tones: the program's general signal
void play_click(Console& c);             // the key click
void short_pause(Console& c, int code);  // 0.1, 0.2 or 0.3 s by the clock (codes 0, 1, 2)
void scroll_screen_blank(Console& c);    // scrolls the text screen blank
KeyText wait_for_key_press(Console& c);  // polls until a key comes (traps run meanwhile)

// Rectangles of the graphics screen.
// Puts `buffer` with its top left corner at that of `area`: where a grab of `area` took it.
void put_at(Console& c, const PixelRect& area, const ImageBuffer& buffer, PutAction action);
// Turns `area` to its negative: a grab into `buffer` (which keeps what was there) and an
// inverting put back.
void invert_area(Console& c, const PixelRect& area, ImageBuffer& buffer);
// Blanks `area` through a viewport on it, which stays set for what is drawn inside next.
void clear_into_viewport(Console& c, const PixelRect& area);
// Blanks `area` through a viewport on it, then gives the whole screen back.
void clear_area(Console& c, const PixelRect& area);

// Whether clock_seconds has reached `until`, a moment set as `start` plus a length. The clock
// restarts at 0 at midnight, so a reading below `start` belongs to the next day.
bool clock_reached(Console& c, float start, float until);

}  // namespace verdanis
