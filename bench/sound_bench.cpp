// The window's square-wave synthesis: a long buffer of one held note, the work its audio
// thread does at each wake while a tune plays.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/sdl/tone_synth.hpp"

namespace {

using verdanis::platform::ToneFeed;
using verdanis::platform::ToneSlice;
using verdanis::platform::ToneSynth;

// A note that never ends.
class HeldNote : public ToneFeed {
 public:
  explicit HeldNote(int frequency) : frequency_(frequency) {}
  ToneSlice take(uint32_t max_units) override { return {frequency_, max_units}; }

 private:
  int frequency_;
};

void BM_SynthLongBuffer(benchmark::State& state) {
  HeldNote note(static_cast<int>(state.range(0)));
  ToneSynth synth(48000, 6000);
  std::vector<int16_t> buffer(8192);
  for (auto _ : state) {
    synth.render(&note, buffer, false);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_SynthLongBuffer)->Arg(440)->Arg(2093);

}  // namespace
