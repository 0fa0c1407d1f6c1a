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

  enum class Woke {
    // At once: the window's events do not come from a connection it can watch (then SDL
    // must wait).
    Unwatched,
    // The server has sent something, or Xlib already holds events: SDL must pump.
    BySomething,
    // `ms` passed and nothing came from the server.
    Quietly,
  };

  // Sleeps until the display server has something for the program or `ms` have passed.
  // Events from the program's other threads do not end it.
  Woke sleep(int ms);

  // Whether the server has sent something, without waiting (and without sending what Xlib
  // still holds: that goes with the next put or sleep).
  Woke look();

 private:
  void* display_ = nullptr;  // X11's Display, where the window is on X11
};

}  // namespace verdanis::platform
