#include "platform/sdl/display_wait.hpp"

#include "platform/sdl/x11_window.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <poll.h>
#endif

namespace verdanis::platform {

DisplayWait::DisplayWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (const std::optional<X11Window> x11 = x11_window(window)) display_ = x11->display;
#else
  (void)window;
#endif
}

bool DisplayWait::sleep(int ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (display_ == nullptr) return false;
  auto* display = static_cast<Display*>(display_);
  // What the program asked of the server goes out first; events Xlib has already read would
  // never wake a wait on the connection.
  XFlush(display);
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  poll(&connection, 1, ms);
  return true;
#else
  (void)ms;
  return false;
#endif
}

}  // namespace verdanis::platform
