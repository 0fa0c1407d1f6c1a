#include "platform/sdl/display_wait.hpp"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <poll.h>
#endif

namespace verdanis::platform {

DisplayWait::DisplayWait(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
  }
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
