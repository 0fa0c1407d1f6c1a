// How the window shows the screen: where the picture goes, its sharp scaling, and redrawing
// only what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/native_picture.hpp"
#include "platform/render.hpp"
#include "platform/sdl/display_layout.hpp"
#include "platform/sdl/sharp_scaler.hpp"

namespace verdanis::platform {
namespace {

TEST(DisplayLayout, PictureIsFourByThreeWithABorderAndLetterboxed) {
  struct Case {
    int width, height;
    WindowRect screen, picture;
  } cases[] = {
      {1280, 960, {0, 0, 1280, 960}, {40, 30, 1200, 900}},
      {1920, 1080, {240, 0, 1440, 1080}, {285, 34, 1350, 1012}},  // full HD: bars at the sides
      {800, 1000, {0, 200, 800, 600}, {25, 219, 750, 562}},       // tall: bars above and below
      {1, 1, {0, 0, 1, 1}, {0, 0, 1, 1}},                         // never an empty picture
  };
  for (const Case& c : cases) {
    const DisplayLayout layout = layout_for(c.width, c.height);
    EXPECT_EQ(layout.screen, c.screen) << c.width << "x" << c.height;
    EXPECT_EQ(layout.picture, c.picture) << c.width << "x" << c.height;
  }
}

TEST(DisplayLayout, FirstWindowSizeFitsTheDesktop) {
  struct Case {
    int scale, desktop_w, desktop_h;
    WindowSize size;
  } cases[] = {
      {0, 1920, 1080, {1280, 960}},  // room enough: the comfortable size
      {0, 1366, 768, {921, 690}},    // small laptop: 90% of its height, still 4:3
      {0, 0, 0, {1280, 960}},        // desktop size unknown
      {0, 300, 200, {320, 240}},     // never smaller than scale 1
      {2, 1920, 1080, {640, 480}},   // --scale N: 320 N x 240 N, whatever the desktop
      {40, 1920, 1080, {5120, 3840}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(initial_window_size(c.scale, c.desktop_w, c.desktop_h), c.size)
        << c.scale << " on " << c.desktop_w << "x" << c.desktop_h;
  }
}

TEST(DisplayLayout, AScaleTooLargeForTheDesktopComesDownToTheLargestThatFits) {
  struct Case {
    int scale, desktop_w, desktop_h, fits;
  } cases[] = {
      {4, 1920, 1080, 4},  // 1280 x 960 fits
      {5, 1920, 1080, 4},  // 1600 x 1200 is too high
      {8, 1920, 1200, 5},  // 1600 x 1200 just fits
      {3, 1024, 768, 3},   // exactly the desktop
      {16, 1366, 705, 2},  // a laptop less its panel: the height decides
      {6, 2560, 480, 2},   // a wide strip
      {2, 300, 200, 1},    // nothing fits: the smallest window all the same
      {12, 0, 0, 12},      // desktop size unknown
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scale_that_fits(c.scale, c.desktop_w, c.desktop_h), c.fits)
        << c.scale << " on " << c.desktop_w << "x" << c.desktop_h;
  }
}

RgbImage blank(int width, int height) {
  return {width, height, std::vector<Rgb>(static_cast<size_t>(width) * height)};
}

uint32_t red(uint32_t p) {
  return p >> 16 & 0xFF;
}

// The scaler's output kept as a whole picture, as the window's surface keeps it.
struct ScaledPicture {
  ScaledPicture(int w, int h) { resize(w, h); }
  void resize(int w, int h) {
    width = w;
    scaler.set_size(w, h);
    pixels.assign(static_cast<size_t>(w) * h, 0);
  }
  RowBand update(const RgbImage& source, RowBand changed) {
    const SourceRows rows{source.width, source.height, [&](int y) {
                            return &source.pixels[static_cast<size_t>(y) * source.width];
                          }};
    return scaler.update(rows, changed, [this](int y, const uint32_t* row) {
      std::copy(row, row + width, pixels.begin() + static_cast<ptrdiff_t>(y) * width);
    });
  }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  SharpScaler scaler;
  std::vector<uint32_t> pixels;
};

TEST(SharpScaler, WholeFactorsGiveExactBlocks) {
  RgbImage source = blank(640, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x)
      source.at(x, y) = {static_cast<uint8_t>((x * 7 + y) % 256), 0, 0};
  }
  ScaledPicture scaled(1280, 800);
  scaled.update(source, {0, 200});
  for (int y = 0; y < 800; ++y) {
    for (int x = 0; x < 1280; ++x) {
      ASSERT_EQ(red(scaled.at(x, y)), source.at(x / 2, y / 4).r) << x << "," << y;
    }
  }
}

TEST(SharpScaler, UnevenFactorsKeepEveryPixelSharpAndItsFullWidth) {
  // One white column and one white row of the 640 x 200 picture, shown 1200 x 900 (1.875 and
  // 4.5 output pixels each): at most one blended pixel on each side, and as much white as the
  // source pixel covers, so no stroke of a letter comes out thinner or fatter than another.
  for (const int column : {100, 101, 333}) {
    RgbImage source = blank(640, 200);
    for (int y = 0; y < 200; ++y)
      source.at(column, y) = {255, 255, 255};
    for (int x = 0; x < 640; ++x)
      source.at(x, 50) = {255, 255, 255};
    ScaledPicture scaled(1200, 900);
    scaled.update(source, {0, 200});
    const auto at = [&](int x, int y) { return red(scaled.at(x, y)); };

    const int row = 10;  // a row of the output far from the white row
    int lit = 0;
    int first = -1, last = -1;
    for (int x = 0; x < 1200; ++x) {
      if (at(x, row) == 0) continue;
      lit += static_cast<int>(at(x, row));
      if (first < 0) first = x;
      last = x;
    }
    EXPECT_LE(last - first + 1, 3) << column;
    for (int x = first + 1; x < last; ++x)
      EXPECT_EQ(at(x, row), 255u) << column;
    EXPECT_NEAR(lit, 1.875 * 255, 2.0) << column;

    int lit_down = 0;
    for (int y = 0; y < 900; ++y)
      lit_down += static_cast<int>(at(600, y));
    EXPECT_NEAR(lit_down, 4.5 * 255, 2.0) << column;
  }
}

TEST(SharpScaler, RedrawingChangedRowsMatchesDrawingEverything) {
  RgbImage before = blank(640, 200);
  RgbImage after = blank(640, 200);
  for (int x = 0; x < 640; ++x) {
    for (int y = 0; y < 200; ++y)
      before.at(x, y) = {static_cast<uint8_t>(x + y), 40, 90};
  }
  after = before;
  for (int y = 71; y < 74; ++y) {
    for (int x = 0; x < 640; ++x)
      after.at(x, y) = {255, static_cast<uint8_t>(x), 0};
  }
  ScaledPicture updated(1181, 887);
  updated.update(before, {0, 200});
  const RowBand rows = updated.update(after, {71, 74});
  ScaledPicture fresh(1181, 887);
  fresh.update(after, {0, 200});
  EXPECT_EQ(updated.pixels, fresh.pixels);
  // Only the output rows that show source rows 71 to 73 were reported changed.
  EXPECT_EQ(rows.first, 71 * 887 / 200);
  EXPECT_EQ(rows.end, (74 * 887 + 199) / 200);
  // A new size works out every row again, whatever rows are said to have changed.
  updated.resize(1200, 900);
  EXPECT_EQ(updated.update(after, {}).end, 900);
  ScaledPicture fresh_again(1200, 900);
  fresh_again.update(after, {0, 200});
  EXPECT_EQ(updated.pixels, fresh_again.pixels);
}

TEST(SharpScaler, EveryPixelIsTheShareWeightedMeanOfTheSourcePixelsItCovers) {
  // Whole and uneven factors, larger and smaller than the picture: each output pixel against
  // the mean of the source pixels under it, weighted by how much of it each covers.
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{1280, 960}, {1200, 900}, {1181, 887}, {640, 200}, {500, 375}, {320, 240}};
  RgbImage source = blank(640, 200);
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      source.at(x, y) = {static_cast<uint8_t>((x * 37 + y * 11) % 256),
                         static_cast<uint8_t>((x * x + y * 5) % 256),
                         static_cast<uint8_t>((x % 2 == 0) == (y % 2 == 0) ? 255 : 0)};
    }
  }
  // The share of source position s in output position d, out of 1.
  const auto cover = [](int d, int s, int source_size, int output_size) {
    const double lo = std::max(double(d) / output_size, double(s) / source_size);
    const double hi = std::min(double(d + 1) / output_size, double(s + 1) / source_size);
    return std::max(0.0, hi - lo) * output_size;
  };
  for (const Size& size : sizes) {
    ScaledPicture scaled(size.w, size.h);
    scaled.update(source, {0, 200});
    int worst = 0;
    for (int y = 0; y < size.h; y += 7) {
      for (int x = 0; x < size.w; ++x) {
        double want[3] = {0, 0, 0};
        for (int sy = y * 200 / size.h; sy <= std::min(199, (y + 1) * 200 / size.h); ++sy) {
          for (int sx = x * 640 / size.w; sx <= std::min(639, (x + 1) * 640 / size.w); ++sx) {
            const double share = cover(x, sx, 640, size.w) * cover(y, sy, 200, size.h);
            want[0] += share * source.at(sx, sy).r;
            want[1] += share * source.at(sx, sy).g;
            want[2] += share * source.at(sx, sy).b;
          }
        }
        const uint32_t got = scaled.at(x, y);
        const int channels[3] = {int(got >> 16 & 0xFF), int(got >> 8 & 0xFF), int(got & 0xFF)};
        for (int c = 0; c < 3; ++c)
          worst = std::max(worst, int(std::abs(channels[c] - want[c]) + 0.5));
      }
    }
    // The shares are kept in 256ths: two roundings, one across and one down.
    EXPECT_LE(worst, 3) << size.w << " x " << size.h;
  }
}

// Every row the picture hands out, as one image.
std::vector<Rgb> all_rows(NativePicture& picture) {
  const SourceRows rows = picture.rows();
  std::vector<Rgb> pixels;
  for (int y = 0; y < rows.height; ++y) {
    const Rgb* row = rows.row(y);
    pixels.insert(pixels.end(), row, row + rows.width);
  }
  return pixels;
}

TEST(NativePicture, RedrawsOnlyTheRowsThatDifferAndStaysEqualToAFullDrawing) {
  Frame frame;
  frame.mode = DisplayMode::Text;
  NativePicture picture;
  EXPECT_EQ(picture.update(frame).end, 200);  // the first picture is drawn whole
  EXPECT_TRUE(picture.update(frame).empty());

  frame.cell(19, 9) = {'V', 0x5F};
  frame.cell(19, 29) = {'S', 0x5A};
  const RowBand ticker = picture.update(frame);
  EXPECT_EQ(ticker.first, 18 * 8);
  EXPECT_EQ(ticker.end, 19 * 8);

  frame.cell(1, 1) = {'A', 0x1E};
  frame.cell(25, 80) = {'Z', 0x4F};
  const RowBand both = picture.update(frame);
  EXPECT_EQ(both.first, 0);
  EXPECT_EQ(both.end, 200);
  EXPECT_EQ(all_rows(picture), render_native(frame).pixels);

  // A mode or colour change redraws everything, even over identical cells.
  frame.colour_enabled = false;
  EXPECT_EQ(picture.update(frame).end, 200);
  EXPECT_EQ(all_rows(picture), render_native(frame).pixels);
  frame.mode = DisplayMode::Graphics;
  frame.pixel(639, 199) = 1;
  EXPECT_EQ(picture.update(frame).first, 0);
  frame.pixel(5, 120) = 1;
  const RowBand one = picture.update(frame);
  EXPECT_EQ(one.first, 120);
  EXPECT_EQ(one.end, 121);
  EXPECT_EQ(all_rows(picture), render_native(frame).pixels);
}

TEST(NativePicture, SeesEveryPixelTurnOnOrMoveWithinItsEight) {
  Frame frame;
  frame.mode = DisplayMode::Graphics;
  NativePicture picture;
  picture.update(frame);
  for (int x = 0; x < 16; ++x) {
    frame.pixel(x, 7) = 1;
    EXPECT_EQ(picture.update(frame).first, 7) << x;
    const int eight = x / 8 * 8;
    for (int other = eight; other < eight + 8; ++other) {
      if (other == x) continue;
      frame.pixel(x, 7) = 0;
      frame.pixel(other, 7) = 1;
      EXPECT_EQ(picture.update(frame).first, 7) << x << " to " << other;
      frame.pixel(other, 7) = 0;
      frame.pixel(x, 7) = 1;
      picture.update(frame);
    }
    frame.pixel(x, 7) = 0;
    EXPECT_EQ(picture.update(frame).first, 7) << x;
  }
}

}  // namespace
}  // namespace verdanis::platform
