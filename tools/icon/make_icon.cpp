// make_icon: the program's desktop icon, cut from the title picture.
//
//   make_icon TITLE.png X Y WIDTH HEIGHT OUT_DIR SIZE...
//
// TITLE.png is the title picture at the screen's proportions (des decode --aspect). The part
// of WIDTH x HEIGHT pixels at (X, Y) is centred on a black square as large as its longer side,
// the screen's own black, and the square is scaled to each SIZE, every icon pixel the mean of
// the pixels it covers, so thin strokes turn grey instead of vanishing at the small sizes.
// Writes OUT_DIR/verdanis-SIZE.png for each.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/host/png_read.hpp"
#include "platform/host/png_write.hpp"

namespace {

using verdanis::platform::RgbaImage;
using verdanis::platform::RgbImage;

// How much of the interval [from, to) lies over pixel `p`.
double overlap(double from, double to, int p) {
  return std::max(0.0, std::min(to, p + 1.0) - std::max(from, static_cast<double>(p)));
}

// The part of `picture` at (x0, y0), `width` x `height`, centred on a black square.
RgbaImage centred_square(const RgbaImage& picture, int x0, int y0, int width, int height) {
  const int side = std::max(width, height);
  RgbaImage square{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4, 0)};
  const int dx = (side - width) / 2, dy = (side - height) / 2;
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = &picture.rgba[(static_cast<size_t>(y0 + y) * picture.width + x0) * 4];
    std::copy(from, from + width * 4, &square.rgba[(static_cast<size_t>(dy + y) * side + dx) * 4]);
  }
  return square;
}

// `square` at `size` x `size`, each pixel the mean of the square's pixels under it.
RgbImage scaled(const RgbaImage& square, int size) {
  RgbImage icon{size, size, std::vector<verdanis::platform::Rgb>(static_cast<size_t>(size) * size)};
  const double step = static_cast<double>(square.width) / size;
  for (int iy = 0; iy < size; ++iy) {
    const double top = iy * step, bottom = top + step;
    for (int ix = 0; ix < size; ++ix) {
      const double left = ix * step, right = left + step;
      double sum[3] = {0, 0, 0};
      for (int y = static_cast<int>(top); y < bottom && y < square.height; ++y) {
        const double wy = overlap(top, bottom, y);
        for (int x = static_cast<int>(left); x < right && x < square.width; ++x) {
          const double w = wy * overlap(left, right, x);
          const uint8_t* px = &square.rgba[(static_cast<size_t>(y) * square.width + x) * 4];
          for (int k = 0; k < 3; ++k)
            sum[k] += w * px[k];
        }
      }
      const double area = step * step;
      // Sums of pixel values are never negative: adding a half rounds them to the nearest.
      icon.at(ix, iy) = {
          static_cast<uint8_t>(sum[0] / area + 0.5),   // NOLINT(bugprone-incorrect-roundings)
          static_cast<uint8_t>(sum[1] / area + 0.5),   // NOLINT(bugprone-incorrect-roundings)
          static_cast<uint8_t>(sum[2] / area + 0.5)};  // NOLINT(bugprone-incorrect-roundings)
    }
  }
  return icon;
}

bool whole_number(const char* text, int low, int high, int& out) {
  char* end = nullptr;
  const long n = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || n < low || n > high) return false;
  out = static_cast<int>(n);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::fprintf(stderr, "usage: make_icon TITLE.png X Y WIDTH HEIGHT OUT_DIR SIZE...\n");
    return 2;
  }
  const verdanis::platform::PngRead title = verdanis::platform::read_png(argv[1]);
  if (!title.ok) {
    std::fprintf(stderr, "make_icon: %s: %s\n", argv[1], title.error.c_str());
    return 1;
  }
  const int w = title.image.width, h = title.image.height;
  int x = 0, y = 0, width = 0, height = 0;
  if (!whole_number(argv[2], 0, w - 1, x) || !whole_number(argv[3], 0, h - 1, y) ||
      !whole_number(argv[4], 1, w - x, width) || !whole_number(argv[5], 1, h - y, height)) {
    std::fprintf(stderr, "make_icon: %s %s %s %s is not a part of the %d x %d picture\n", argv[2],
                 argv[3], argv[4], argv[5], w, h);
    return 2;
  }
  const RgbaImage square = centred_square(title.image, x, y, width, height);
  for (int i = 7; i < argc; ++i) {
    int size = 0;
    if (!whole_number(argv[i], 1, 1024, size)) {
      std::fprintf(stderr, "make_icon: %s is not an icon size\n", argv[i]);
      return 2;
    }
    const std::string out = std::string(argv[6]) + "/verdanis-" + argv[i] + ".png";
    if (!verdanis::platform::write_png(out, scaled(square, size))) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", out.c_str());
      return 1;
    }
  }
  return 0;
}
