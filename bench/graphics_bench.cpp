// Speed of the flood fill and of line drawing, each beside a plain loop that writes the same
// pixels, so the cost of the rules (spans, claims, stepping, clipping) shows as a ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"

namespace verdanis {
namespace {

constexpr int kPixels = kScreenWidth * kScreenHeight;

struct GraphicsConsole {
  platform::HeadlessPlatform platform;
  Console console{platform};
  GraphicsConsole() { console.set_mode(GraphicsMode); }
  platform::Frame& frame() { return console.screen().frame; }
};

// Both fill benchmarks start each round from a black screen.
void BM_TileFillWholeScreen(benchmark::State& state) {
  GraphicsConsole g;
  const Tile stripes{"\x55"};
  for (auto _ : state) {
    g.frame().pixels.fill(0);
    g.console.flood_fill(320, 100, stripes);
    benchmark::DoNotOptimize(g.frame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_TileFillWholeScreen);

void BM_PlainLoopWritesTheSamePixels(benchmark::State& state) {
  GraphicsConsole g;
  for (auto _ : state) {
    g.frame().pixels.fill(0);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x)
        g.frame().pixel(x, y) = (0x55 >> (7 - (x & 7))) & 1;
    }
    benchmark::DoNotOptimize(g.frame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * kPixels);
}
BENCHMARK(BM_PlainLoopWritesTheSamePixels);

struct Line {
  int x1, y1, x2, y2;
};

// 1000 lines with ends anywhere on the screen, the same every run.
const std::vector<Line>& random_lines() {
  static const std::vector<Line> lines = [] {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> x(0, kScreenWidth - 1), y(0, kScreenHeight - 1);
    std::vector<Line> v(1000);
    for (Line& l : v)
      l = {x(random), y(random), x(random), y(random)};
    return v;
  }();
  return lines;
}

// Pixels plotted by the lines: one per step of the major axis, plus one.
int64_t line_pixels() {
  int64_t n = 0;
  for (const Line& l : random_lines()) {
    n += std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)) + 1;
  }
  return n;
}

void BM_ThousandRandomLines(benchmark::State& state) {
  GraphicsConsole g;
  int colour = 1;
  for (auto _ : state) {
    for (const Line& l : random_lines())
      g.console.draw_line(l.x1, l.y1, l.x2, l.y2, colour);
    colour ^= 1;  // every round changes every pixel it touches
    benchmark::DoNotOptimize(g.frame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * line_pixels());
}
BENCHMARK(BM_ThousandRandomLines);

void BM_PlainLoopSetsAsManyPixels(benchmark::State& state) {
  GraphicsConsole g;
  const int64_t n = line_pixels();
  uint8_t colour = 1;
  for (auto _ : state) {
    uint8_t* p = g.frame().pixels.data();
    for (int64_t i = 0, at = 0; i < n; ++i) {
      p[at] = colour;
      at = at + 641 < kPixels ? at + 641 : at + 641 - kPixels;  // a diagonal walk
    }
    colour ^= 1;
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlainLoopSetsAsManyPixels);

}  // namespace
}  // namespace verdanis
