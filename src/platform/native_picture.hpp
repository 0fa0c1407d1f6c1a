// The screen's own 640 x 200 picture, kept up to date row by row: a frame is compared with
// the one last drawn and only the pixel rows that differ are drawn again.
#pragma once

#include "platform/frame.hpp"
#include "platform/render.hpp"

namespace verdanis::platform {

class NativePicture {
 public:
  NativePicture();
  // Brings the picture up to `frame`; returns the pixel rows that changed.
  RowBand update(const Frame& frame);
  const RgbImage& image() const { return image_; }

 private:
  RgbImage image_;
  Frame drawn_;  // what the picture shows
  bool have_drawn_ = false;
};

}  // namespace verdanis::platform
