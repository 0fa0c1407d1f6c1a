// The largest rectangle the screen holds, grabbed and put back, beside a plain loop that reads
// and writes the same pixels: the price of the packing and of the combine step.
#include <benchmark/benchmark.h>

#include <vector>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"

namespace {

using verdanis::Console;
using verdanis::ImageBuffer;
using verdanis::PutAction;

constexpr size_t kFullScreenBlock = 4 + 200 * 80;

void draw_something(Console& console) {
  for (int y = 0; y < verdanis::kScreenHeight; ++y)
    for (int x = 0; x < verdanis::kScreenWidth; ++x)
      console.screen().frame.pixel(x, y) = static_cast<uint8_t>((x ^ y) & 1);
}

void BM_GrabAndPutFullScreen(benchmark::State& state) {
  verdanis::platform::HeadlessPlatform platform;
  platform.set_trace([](const std::string&) {});
  Console console(platform);
  console.set_mode(verdanis::GraphicsMode);
  draw_something(console);
  ImageBuffer buffer(kFullScreenBlock);
  for (auto _ : state) {
    console.grab_block(0, 0, 639, 199, buffer);
    console.put_block(0, 0, buffer, PutAction::InvertedCopy);
    benchmark::DoNotOptimize(buffer.bytes().data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 200);
}
BENCHMARK(BM_GrabAndPutFullScreen);

// Every pixel read once into a byte array and written back inverted: the least work that
// touches the same pixels the same number of times.
void BM_PlainLoopOverTheSamePixels(benchmark::State& state) {
  verdanis::platform::Frame frame;
  std::vector<uint8_t> copy(frame.pixels.size());
  for (size_t i = 0; i < copy.size(); ++i)
    frame.pixels[i] = static_cast<uint8_t>(i & 1);
  for (auto _ : state) {
    for (size_t i = 0; i < copy.size(); ++i)
      copy[i] = frame.pixels[i];
    benchmark::ClobberMemory();
    for (size_t i = 0; i < copy.size(); ++i)
      frame.pixels[i] = copy[i] ^ 1;
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 200);
}
BENCHMARK(BM_PlainLoopOverTheSamePixels);

}  // namespace
