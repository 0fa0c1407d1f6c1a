// The screen's own 640 x 200 picture, kept up to date row by row: a frame is compared with
// the one last drawn, which says the pixel rows that differ; those rows are drawn from it when
// asked for, so no colour copy of the whole picture is kept.
#pragma once

#include <array>

#include "platform/frame.hpp"
#include "platform/render.hpp"

namespace verdanis::platform {

class NativePicture {
 public:
  // Brings the picture up to `frame`; returns the pixel rows that changed.
  RowBand update(const Frame& frame);
  // The picture as last brought up to date, row by row.
  SourceRows rows();

 private:
  Frame drawn_;  // what the picture shows
  bool have_drawn_ = false;
  std::array<Rgb, kPixelWidth> row_{};  // the row rows() handed out last
};

}  // namespace verdanis::platform
