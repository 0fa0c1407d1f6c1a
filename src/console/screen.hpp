// The one display of the program: its mode, text cursor and colours, the graphics state and
// the display memory that the back end shows.
#pragma once

#include <cstdint>

#include "console/pixel_rect.hpp"
#include "platform/frame.hpp"

namespace verdanis {

using platform::DisplayMode;
inline constexpr DisplayMode TextMode = DisplayMode::Text;
inline constexpr DisplayMode GraphicsMode = DisplayMode::Graphics;

inline constexpr int kColumns = platform::kTextColumns;
inline constexpr int kRows = platform::kTextRows;
inline constexpr int kWindowTop = 1;             // the TextWindow: rows that scroll
inline constexpr int kWindowBottom = kRows - 1;  // the last row lies outside it
inline constexpr int kScreenWidth = platform::kPixelWidth;
inline constexpr int kScreenHeight = platform::kPixelHeight;
inline constexpr PixelRect kWholeScreen{0, 0, kScreenWidth - 1, kScreenHeight - 1};

// The default aspect of an arc, the screen's own (200 rows shown as tall as 480 columns are
// wide) in 256ths: 107/256.
inline constexpr double kAspect =
    (256 * kScreenHeight + platform::kShownPixelHeight / 2) / platform::kShownPixelHeight / 256.0;
static_assert(kAspect == 107.0 / 256.0);

// Pen settings of the figure-string language that persist from one string to the next.
struct FigureState {
  enum class Prefix : uint8_t { None, Blind, NoMove };
  uint8_t scale = 0;  // 0: no scaling
  bool turned = false;
  float c = 0, u = 0, w = 0;  // turn terms: cos, -(sin * A), sin / A
  Prefix prefix = Prefix::None;
};

struct GraphicsState {
  PixelRect viewport = kWholeScreen;  // absolute pixels, sorted; every primitive clips to it
  bool viewport_set = false;
  bool relative = false;
  Point origin;                // added to every coordinate a primitive is given
  Point last_point{320, 100};  // the pen
  uint8_t fx = 128, fy = 128;  // the pen's fractions, in 1/256 pixel
  int drawing_colour = 1;
  FigureState figure;

  // The absolute pixel of a point given to a primitive.
  Point absolute(int x, int y) const { return {x + origin.x, y + origin.y}; }

  // The whole screen as the viewport, coordinates absolute; the pen stays where it is.
  void whole_screen() {
    viewport = kWholeScreen;
    viewport_set = false;
    relative = false;
    origin = Point{};
  }

  // The pen after a viewport change or a clear: the centre of a relative viewport, else
  // (320,100); fractions one half; figure settings cleared.
  void reset_pen() {
    last_point =
        relative ? Point{viewport.x1 + viewport.width() / 2, viewport.y1 + viewport.height() / 2}
                 : Point{320, 100};
    fx = fy = 128;
    figure = FigureState{};
  }
};

struct Screen {
  platform::Frame frame;  // mode, colour flag, border, cells, pixels
  int cursor_row = 1;
  int cursor_column = 1;  // 81: the row is full (pending wrap)
  bool cursor_visible = false;
  int foreground = 7, background = 0;
  uint8_t attribute = 0x07;
  GraphicsState graphics;

  DisplayMode mode() const { return frame.mode; }
  // Every change to what is shown goes through here, so the back end knows to redraw.
  void touched() { ++frame.revision; }
};

}  // namespace verdanis
