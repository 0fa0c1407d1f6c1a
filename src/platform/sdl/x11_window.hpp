// The X11 window under an SDL window, for what the window asks of the X server itself (its
// real size, its pixels in shared memory, a sleep on the server's connection).
#pragma once

#include <SDL.h>
#include <SDL_syswm.h>

#include <optional>

namespace verdanis::platform {

#if defined(SDL_VIDEO_DRIVER_X11)
struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

// nullopt where the window is not on X11 (Wayland, the dummy driver).
std::optional<X11Window> x11_window(SDL_Window* window);
#endif

}  // namespace verdanis::platform
