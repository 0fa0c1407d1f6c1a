// The size the window really has on the screen. SDL's own figure can be what it asked for
// rather than what it got: without a window manager, as on a kiosk session, full screen is
// asked for and never granted, yet SDL reports the display's size and makes a surface of it.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/sdl/display_layout.hpp"

namespace verdanis::platform {

// Asks the window system itself (X11); nullopt where it cannot be asked, and SDL's figure is
// taken.
std::optional<WindowSize> real_window_size(SDL_Window* window);

}  // namespace verdanis::platform
