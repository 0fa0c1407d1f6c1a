/*
 * Asks the X server for the window's current width and height, or gives nullopt when it cannot.
 */
#include "platform/sdl/real_window_size.hpp"

#include "platform/sdl/x11_window.hpp"

namespace verdanis::platform {

std::optional<WindowSize> real_window_size(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  const std::optional<X11Window> x11 = x11_window(window);
  if (!x11) return std::nullopt;
  XWindowAttributes attributes{};
  // Xlib returns 0 on failure, and the zeroed attributes must not pass for a size.
  if (XGetWindowAttributes(x11->display, x11->window, &attributes) == 0) return std::nullopt;
  return WindowSize{attributes.width, attributes.height};
#else
  (void)window;
  return std::nullopt;
#endif
}

}  // namespace verdanis::platform
