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
  return wait_on_connection(ms);
#else
  (void)ms;
  return Woke::Unwatched;
#endif
}

DisplayWait::Woke DisplayWait::look() {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (display_ == nullptr) return Woke::Unwatched;
  return wait_on_connection(0);
#else
  return Woke::Unwatched;
#endif
}

DisplayWait::Woke DisplayWait::wait_on_connection(int ms) {
#if defined(SDL_VIDEO_DRIVER_X11)
  auto* display = static_cast<Display*>(display_);
  if (XEventsQueued(display, QueuedAlready) > 0) return Woke::BySomething;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  return poll(&connection, 1, ms) == 0 ? Woke::Quietly : Woke::BySomething;
#else
  (void)ms;
  return Woke::Unwatched;
#endif
}

}  // namespace verdanis::platform
