/*
 * Loops a short animation over a backdrop while the title tune plays. The pictures are all loaded
 * before the tune starts, so the loop only puts them from their buffers; the screen is left
 * cleared.
 */
#include "hub/opening.hpp"

#include "hub/opening_data.hpp"
#include "hub/title.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace opening;

static_assert(kSeriesLine.size() == 53);

void run_opening(Program& p) {
  Console& c = p.console;
  c.set_mode(GraphicsMode);
  load_catalogued_picture(c, *p.buffers, kBackdrop);
  for (const Picture frame : kFrames)
    load_catalogued_picture(c, *p.buffers, frame);
  play_title_tune(p);
  put_catalogued_picture(c, *p.buffers, kBackdrop);
  c.write_at(kSeriesRow, kSeriesColumn, kSeriesLine);
  const float start = c.clock_seconds();
  const float deadline = start + kLengthSeconds;
  // A key is noticed only at the start of a turn, and is used up.
  while (c.poll_key().empty() && !clock_reached(c, start, deadline)) {
    // The pauses of a turn add up to 4 x 0.3 + 0.1 = 1.3 s and the deadline is not checked inside
    // it, so a turn begun at 9.1 s runs on past 10 s.
    for (const FrameStep& step : kTurn) {
      put_catalogued_picture(c, *p.buffers, kFrames[static_cast<size_t>(step.frame - 1)]);
      if (step.pause_code != kNoPause) short_pause(c, step.pause_code);
    }
  }
  c.clear_screen();
}

}  // namespace verdanis
