// A short sleep on the display server's connection itself. SDL's own wait asks the server for
// events two or three times around each sleep, each time a call into the system; a frame of a
// moving screen needs to sleep only until its time or the next event, and SDL's queue is then
// filled by one pump.
#pragma once

#include <SDL.h>

namespace verdanis::platform {

class DisplayWait {
 public:
  explicit DisplayWait(SDL_Window* window);

  // Sleeps until the display server has something for the program or `ms` have passed, and
  // returns true; false at once where the window's events do not come from a connection it
  // can watch (then SDL must wait). Events from the program's other threads do not end it.
  bool sleep(int ms);

 private:
  void* display_ = nullptr;  // X11's Display, where the window is on X11
};

}  // namespace verdanis::platform
