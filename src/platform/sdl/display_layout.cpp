/*
 * Computes window and picture sizes with integer arithmetic alone, rounding down, and keeps every
 * resulting size at least 1.
 */
#include "platform/sdl/display_layout.hpp"

#include <algorithm>

namespace verdanis::platform {

namespace {

constexpr int kMaxScale = 16;
// The picture fills 15/16 of the tube each way; the rest is the border.
constexpr int kPictureShare = 15;
constexpr int kShareOf = 16;

}  // namespace

DisplayLayout layout_for(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  DisplayLayout layout;
  // Widest 4:3 area that fits.
  int sw = width;
  // Tries the full width first and falls back to the full height when that is too tall. A 1920 x
  // 1080 area would need 1440 rows, so the screen becomes 1440 x 1080 with x = 240. The wider type
  // keeps the product from overflowing.
  int sh = static_cast<int>(static_cast<long long>(width) * 3 / 4);
  if (sh > height) {
    sh = height;
    sw = static_cast<int>(static_cast<long long>(height) * 4 / 3);
  }
  sw = std::max(sw, 1);
  sh = std::max(sh, 1);
  layout.screen = {(width - sw) / 2, (height - sh) / 2, sw, sh};
  const int pw = std::max(1, sw * kPictureShare / kShareOf);
  const int ph = std::max(1, sh * kPictureShare / kShareOf);
  layout.picture = {layout.screen.x + (sw - pw) / 2, layout.screen.y + (sh - ph) / 2, pw, ph};
  return layout;
}

WindowSize initial_window_size(int scale, int desktop_width, int desktop_height) {
  if (scale > 0) {
    const int s = std::min(scale, kMaxScale);
    return {320 * s, 240 * s};
  }
  WindowSize size{1280, 960};
  if (desktop_width > 0 && desktop_height > 0) {
    const int fit_w = desktop_width * 9 / 10;
    const int fit_h = desktop_height * 9 / 10;
    // On a 1366 x 768 desktop the limits are 1229 x 691, so the width becomes 921 and the height
    // 690.
    if (size.w > fit_w || size.h > fit_h) {
      size.w = std::min(fit_w, fit_h * 4 / 3);
      size.h = size.w * 3 / 4;
    }
  }
  // The minimum wins over the desktop limit, so on a very small desktop the window may exceed it.
  size.w = std::max(size.w, 320);
  size.h = std::max(size.h, 240);
  return size;
}

int scale_that_fits(int scale, int desktop_width, int desktop_height) {
  if (desktop_width <= 0 || desktop_height <= 0) return scale;
  // Whole multiples only: 1920 x 1080 allows 6 across but 4 down, so 4.
  const int fits = std::min(desktop_width / 320, desktop_height / 240);
  return std::max(1, std::min(scale, fits));
}

}  // namespace verdanis::platform
