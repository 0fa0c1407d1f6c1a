#include "fitted_drawing.hpp"

#include <algorithm>
#include <cmath>

#include "platform/frame.hpp"

namespace des {

namespace {

using verdanis::platform::kPixelHeight;
using verdanis::platform::kShownPixelHeight;

constexpr double kWhite = 255.0;

// The drawing's pixels that one place pixel covers along one side, with the length of each
// that lies under it (in drawing pixels), and the length of the place pixel in drawing pixels.
struct Cover {
  int first = 0;
  std::vector<double> lengths;
  double inside = 0;
  double whole = 0;
};

// Place pixel `o` spans [o, o + 1) · `step` on the seen place, where the drawing begins at
// `offset` and each of its `count` pixels is `scale` long.
std::vector<Cover> covers(int outputs, double step, double offset, double scale, int count) {
  std::vector<Cover> out(static_cast<size_t>(outputs));
  for (int o = 0; o < outputs; ++o) {
    const double from = (o * step - offset) / scale, to = ((o + 1) * step - offset) / scale;
    Cover& c = out[static_cast<size_t>(o)];
    c.whole = to - from;
    c.first = std::clamp(static_cast<int>(std::floor(from)), 0, count);
    const int last = std::clamp(static_cast<int>(std::ceil(to)), 0, count);
    for (int i = c.first; i < last; ++i) {
      const double length = std::max(0.0, std::min(to, i + 1.0) - std::max(from, double(i)));
      c.lengths.push_back(length);
      c.inside += length;
    }
  }
  return out;
}

// Brightness of a pixel on white paper: what is transparent shows the paper.
double on_paper(const uint8_t* rgba) {
  const double luminance = (299 * rgba[0] + 587 * rgba[1] + 114 * rgba[2]) / 1000.0;
  return (luminance * rgba[3] + kWhite * (255 - rgba[3])) / 255.0;
}

}  // namespace

Size seen_size(Size screen) {
  return {screen.width, aspect_height(screen.height)};
}

bool has_proportions_of(Size drawing, Size screen) {
  const double seen = static_cast<double>(screen.width) * kPixelHeight /
                      (static_cast<double>(screen.height) * kShownPixelHeight);
  const double drawn = static_cast<double>(drawing.width) / drawing.height;
  return std::abs(drawn / seen - 1.0) <= 0.02;
}

GreyPicture place_drawing(const verdanis::platform::RgbaImage& drawing, Size screen,
                          Fitting fitting) {
  const int w = drawing.width, h = drawing.height;
  // The place as seen: one unit a screen pixel across, 2.4 units a screen row.
  const double seen_w = screen.width;
  const double seen_h = static_cast<double>(screen.height) * kShownPixelHeight / kPixelHeight;
  double scale_x = seen_w / w, scale_y = seen_h / h;
  if (fitting == Fitting::Fit) scale_x = scale_y = std::min(scale_x, scale_y);
  if (fitting == Fitting::Crop) scale_x = scale_y = std::max(scale_x, scale_y);
  const std::vector<Cover> across =
      covers(screen.width, 1.0, (seen_w - w * scale_x) / 2, scale_x, w);
  const std::vector<Cover> down =
      covers(screen.height, seen_h / screen.height, (seen_h - h * scale_y) / 2, scale_y, h);

  // Each drawing row summed across first, so that each of its pixels is read once.
  const size_t sw = static_cast<size_t>(screen.width);
  std::vector<double> rows(static_cast<size_t>(h) * sw, 0.0);
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = &drawing.rgba[static_cast<size_t>(y) * w * 4];
    for (size_t x = 0; x < sw; ++x) {
      double sum = 0;
      for (size_t i = 0; i < across[x].lengths.size(); ++i)
        sum += across[x].lengths[i] * on_paper(row + 4 * (across[x].first + i));
      rows[static_cast<size_t>(y) * sw + x] = sum;
    }
  }
  GreyPicture out{screen.width, screen.height, std::vector<double>(sw * screen.height)};
  for (int y = 0; y < screen.height; ++y) {
    const Cover& cover = down[static_cast<size_t>(y)];
    for (size_t x = 0; x < sw; ++x) {
      double sum = 0;
      for (size_t j = 0; j < cover.lengths.size(); ++j)
        sum += cover.lengths[j] * rows[(cover.first + j) * sw + x];
      const double whole = across[x].whole * cover.whole;
      const double paper = whole - across[x].inside * cover.inside;
      out.levels[static_cast<size_t>(y) * sw + x] = (sum + kWhite * paper) / whole;
    }
  }
  return out;
}

}  // namespace des
