/*
 * Gets the native handles behind an SDL window and passes them on only when they are X11's.
 */
#include "platform/sdl/x11_window.hpp"

namespace verdanis::platform {

#if defined(SDL_VIDEO_DRIVER_X11)
std::optional<X11Window> x11_window(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version to learn which layout the caller was built with, so it is set before
  // the call.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return X11Window{info.info.x11.display, info.info.x11.window};
}
#endif

}  // namespace verdanis::platform
