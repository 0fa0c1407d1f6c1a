// Where the screen goes in the window: the picture at the 4:3 proportions of the display it
// was made for, with the border colour around it, letterboxed in whatever the window's shape.
#pragma once

namespace verdanis::platform {

// An area of the window in real pixels: its top-left corner and its size.
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct DisplayLayout {
  WindowRect screen;   // the largest 4:3 area of the window: the tube, border included
  WindowRect picture;  // the 640 x 200 picture (or the 80 x 25 grid) inside its border
  friend bool operator==(const DisplayLayout&, const DisplayLayout&) = default;
};

// For a drawing area of `width` x `height` real pixels.
DisplayLayout layout_for(int width, int height);

struct WindowSize {
  int w = 0, h = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window's first size: 320·scale x 240·scale, or with scale 0 the comfortable 1280 x 960,
// made smaller to fit 90% of the usable desktop (when it is known, i.e. not 0 x 0).
WindowSize initial_window_size(int scale, int desktop_width, int desktop_height);

// `scale` (1 and up), reduced to the largest whose window of 320·scale x 240·scale fits the
// usable desktop, but never below 1; unchanged when the desktop's size is not known (0 x 0).
int scale_that_fits(int scale, int desktop_width, int desktop_height);

}  // namespace verdanis::platform
