// The console's own machinery: failures, delivery of key events and the dispatch point.
#include "console/console.hpp"

#include <string>

namespace verdanis {

Console::Console(platform::Platform& platform) : platform_(platform) {
  platform_.attach_frame(screen_.frame);
  platform_.attach_tone_feed(sound_);
}

// The audio thread must stop reading the sound queue before the queue goes.
Console::~Console() {
  platform_.detach_tone_feed();
}

void Console::raise(int number) {
  last_error_ = number;
  ++error_count_;
  platform_.trace("error " + std::to_string(number));
  if (!error_handler_) return;
  // The handler draws and waits with ordinary operations, and function-key traps may run
  // during them, so it runs as if no operation were open.
  const int depth = depth_;
  depth_ = 0;
  try {
    error_handler_(number);
  } catch (...) {
    depth_ = depth;
    throw;
  }
  depth_ = depth;
}

void Console::frame_changed() {
  if (screen_.frame.revision == shown_revision_) return;
  shown_revision_ = screen_.frame.revision;
  platform_.frame_changed();
}

}  // namespace verdanis
