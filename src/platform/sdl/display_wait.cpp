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

DisplayWait::Woke DisplayWait::sleep(int ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (display_ == nullptr) return Woke::Unwatched;
  auto* display = static_cast<Display*>(display_);
  // What the program asked of the server goes out first; events Xlib has already read would
  // never wake a wait on the connection.
  XFlush(display);
  if (XEventsQueued(display, QueuedAlready) > 0) return Woke::BySomething;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, ms) == 0 ? Woke::Quietly : Woke::BySomething;
#else
  (void)ms;
  return Woke::Unwatched;
#endif
}

DisplayWait::Woke DisplayWait::look() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (display_ == nullptr) return Woke::Unwatched;
  // Reads what the connection holds, and takes the events its lower layer (XCB) may already
  // have read while Xlib waited on something else: the socket alone would not show those.
  return XEventsQueued(static_cast<Display*>(display_), QueuedAfterReading) > 0 ? Woke::BySomething
                                                                                : Woke::Quietly;
#else
  return Woke::Unwatched;
#endif
}

}  // namespace verdanis::platform
