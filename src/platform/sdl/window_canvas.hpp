// The window's pixels and the way they reach the screen. SDL's window surface waits for the
// display server's answer after every update: a second wake-up for each frame of a moving
// screen. On X11 with shared memory the canvas keeps an image of its own in memory shared with
// the server and sends it without waiting; anywhere else it is SDL's window surface.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace verdanis::platform {

class WindowCanvas {
 public:
  explicit WindowCanvas(SDL_Window* window);
  ~WindowCanvas();
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  // The pixels, fitted to the window as it is now (remade when its size changed); nullptr
  // when there is nothing to draw on. Valid until the next fit. The surface may be larger
  // than what the window shows (SDL's, when full screen was refused).
  SDL_Surface* fit();
  // To be called before the pixels are changed: waits for the server to have taken the last
  // pixels sent when that was too recent to be sure of it.
  void before_drawing(int64_t now_us);
  // Sends `count` rectangles of the pixels to the window; all of them when `count` is 0.
  void show(const SDL_Rect* rects, int count, int64_t now_us);
  // The pixels go through memory shared with the display server.
  bool shared() const { return shared_ != nullptr; }

 private:
  struct SharedImage;
  // `held` fitted to the window's size (or a new one), nullptr when the window cannot have one.
  static std::unique_ptr<SharedImage> share_pixels(SDL_Window* window,
                                                   std::unique_ptr<SharedImage> held);

  SDL_Window* window_;
  std::unique_ptr<SharedImage> shared_;
  bool sharing_refused_ = false;  // tried once and failed: SDL's surface from then on
};

}  // namespace verdanis::platform
