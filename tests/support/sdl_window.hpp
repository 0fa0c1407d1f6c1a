// Driving and reading a real SDL window in tests: a key press as the keyboard sends it, and a
// pixel of the window's surface.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>

#include "platform/render.hpp"

namespace verdanis::platform::testing {

inline void push_key_down(SDL_Keycode sym, Uint16 mod = 0) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.timestamp = SDL_GetTicks();
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  SDL_PushEvent(&event);
}

inline Rgb surface_rgb(const SDL_Surface& surface, int x, int y) {
  Uint32 pixel = 0;
  std::memcpy(&pixel,
              static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch +
                  x * surface.format->BytesPerPixel,
              surface.format->BytesPerPixel);
  Uint8 r, g, b;
  SDL_GetRGB(pixel, surface.format, &r, &g, &b);
  return Rgb{r, g, b};
}

}  // namespace verdanis::platform::testing
