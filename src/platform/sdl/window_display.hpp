// The window that shows the screen: sharp, at 4:3, with the border colour round the picture,
// drawn only where something changed and at most once per display refresh.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/frame.hpp"
#include "platform/native_picture.hpp"
#include "platform/render.hpp"
#include "platform/sdl/display_layout.hpp"
#include "platform/sdl/sharp_scaler.hpp"
#include "platform/sdl/window_canvas.hpp"

namespace verdanis::platform {

class WindowDisplay {
 public:
  // SDL's video subsystem must be initialised. Returns nullptr with `error` filled when no
  // window can be opened.
  // A window of 320·scale × 240·scale, else of `size` when it is known (brought inside the
  // desktop), else fitted to the desktop.
  static std::unique_ptr<WindowDisplay> open(int scale, WindowSize size, bool fullscreen,
                                             const std::string& title, std::string& error);
  ~WindowDisplay();
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void attach(const Frame& frame) { frame_ = &frame; }
  const Frame* frame() const { return frame_; }

  // Something new waits to be shown: a changed frame, or a window that needs drawing again.
  bool stale() const;
  // The earliest moment (steady clock, µs) of the next present: one refresh after the last.
  int64_t next_present_us() const { return last_present_us_ + refresh_us_; }
  // Shows what is stale; true when the window received a new picture.
  bool present(int64_t now_us);
  uint64_t shown_revision() const { return shown_revision_; }

  // Shows `text` (UTF-8; what code page 437 lacks is left out) in a box over the top-left of
  // the picture until `until_us`, e.g. that a screenshot was saved.
  void show_notice(std::string_view text, int64_t until_us);
  // Takes the notice away once its time is over; the whole window is drawn again without it.
  void expire_notice(int64_t now_us);
  // When the notice is due to go (steady clock, µs); the far future when there is none.
  int64_t notice_ends_us() const;
  // Where the notice is drawn, in window pixels (empty when there is none).
  WindowRect notice_rect() const;

  void handle_window_event(const SDL_WindowEvent& event);
  // Asks for the other of window and full screen. Switching costs the display server a round
  // trip or more, so a burst of requests is settled at most once a refresh, to what the last
  // one asked: a thousand F11 presses queued cost one switch, or none. Returns true when the
  // switch it made went into full screen.
  void request_fullscreen_toggle() { fullscreen_wanted_ = !fullscreen_wanted_; }
  bool switch_fullscreen_if_due(int64_t now_us);
  // When a requested switch is due (steady clock, µs); the far future when none waits.
  int64_t fullscreen_switch_due_us() const;
  // Full screen as last asked for (it is shown within a refresh).
  bool fullscreen() const { return fullscreen_wanted_; }
  // The window's size out of full screen (in full screen, the size it had before).
  WindowSize windowed_size() const;
  int64_t refresh_us() const { return refresh_us_; }
  SDL_Window* window() const { return window_; }
  const DisplayLayout& layout() const { return layout_; }
  // The pixels go to the display server through shared memory (X11).
  bool pixels_shared() const { return canvas_.shared(); }

 private:
  explicit WindowDisplay(SDL_Window* window);
  void read_refresh_rate();
  bool fit_to_window();  // false when the window has no surface to draw on
  // Scales the rows `changed` of the screen's picture straight into the window surface;
  // returns the picture's rows that were drawn.
  RowBand draw_rows(RowBand changed);
  void draw_notice();

  SDL_Window* window_;
  WindowCanvas canvas_;
  SDL_Surface* surface_ = nullptr;  // the canvas's pixels; replaced when the window's size changes
  const Frame* frame_ = nullptr;
  DisplayLayout layout_;
  NativePicture native_;
  SharpScaler scaler_;
  bool layout_stale_ = true;
  bool repaint_ = true;   // the whole surface must be drawn again
  bool exposed_ = false;  // the window lost its contents: send the surface again
  bool visible_ = true;
  uint64_t shown_revision_ = ~uint64_t{0};
  Rgb shown_margin_{};
  int64_t last_present_us_ = 0;
  std::vector<uint8_t> notice_;  // code page 437 characters
  int64_t notice_until_us_ = 0;
  bool notice_drawn_ = false;
  int64_t refresh_us_ = 16'667;
  bool fullscreen_wanted_ = false;
  bool fullscreen_shown_ = false;
  int64_t last_switch_us_ = std::numeric_limits<int64_t>::min() / 2;
  WindowSize windowed_size_;
};

}  // namespace verdanis::platform
