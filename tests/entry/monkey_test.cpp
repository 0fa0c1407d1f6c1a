// The whole program driven by a seeded random stream of every key it reads and random waits,
// some of them minutes long, run after run (each run ends through the quit question, and the
// next starts afresh). After every step: no failure was raised (the pictures are intact), the
// stack is as shallow as ever and the heap stays bounded; now and then the clock window is
// opened over a still screen and closed again, and must give back every pixel it covered.
//
// The test runs three virtual hours, an hour under each of three seeds; VERDANIS_MONKEY_HOURS
// sets the hours in all for a long run (fuzz/monkey.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "entry/run_program.hpp"
#include "platform/headless/headless_platform.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERDANIS_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VERDANIS_UNDER_ASAN 1
#endif
#ifdef VERDANIS_UNDER_ASAN
// The sanitizer's own count of the bytes the program holds (its malloc replaces the C
// library's, whose figures then stay at 0).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace verdanis {
namespace {

using platform::Key;
using platform::KeyEvent;

size_t heap_in_use() {
#ifdef VERDANIS_UNDER_ASAN
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
  return mallinfo2().uordblks;
#else
  return 0;  // no count of the heap here: the bound is checked on Linux
#endif
}

// Every key a screen of the program reads, and some it does not. O ends the program from the
// quit question, so it is rare enough for a run to go through many screens first.
const std::vector<std::pair<KeyEvent, int>> kKeys = {
    {{Key::Up}, 12},
    {{Key::Down}, 12},
    {{Key::Left}, 6},
    {{Key::Right}, 6},
    {{Key::Enter}, 14},
    {{Key::Escape}, 6},
    {{Key::F1}, 4},
    {{Key::F10}, 4},
    {{Key::Character, ' '}, 4},
    {{Key::Character, 'S'}, 2},
    {{Key::Character, 's'}, 2},
    {{Key::Character, 'N'}, 2},
    {{Key::Character, 'n'}, 2},
    {{Key::Character, 'O'}, 1},
    {{Key::Character, 'o'}, 1},
    {{Key::Character, 'H'}, 1},
    {{Key::Character, 'P'}, 1},
    {{Key::Character, 'K'}, 1},
    {{Key::Character, 'M'}, 1},
    {{Key::Character, '1'}, 1},
    {{Key::Character, 0x82}, 1},  // é
    {{Key::Shift}, 1},
    {{Key::Control}, 1},
    {{Key::Alt}, 1},
    {{Key::Tab}, 1},
    {{Key::Backspace}, 1},
    {{Key::F5}, 1},
};

bool is_quit_key(const KeyEvent& k) {
  return k.key == Key::Character && (k.code == 'O' || k.code == 'o');
}

// The clock window's rectangle.
bool in_clock_window(int x, int y) {
  return x >= 504 && x <= 639 && y >= 7 && y <= 91;
}

struct MonkeyReport {
  int64_t virtual_ms = 0;
  int runs = 0;
  int steps = 0;
  int overlay_checks = 0;
  std::vector<std::string> faults;
};

class Monkey {
 public:
  Monkey(uint32_t seed, int64_t virtual_ms) : random_(seed), budget_ms_(virtual_ms) {
    for (const auto& [key, weight] : kKeys)
      weights_.push_back(weight);
  }

  MonkeyReport run() {
    while (report_.virtual_ms < budget_ms_ && report_.faults.empty())
      run_once();
    return report_;
  }

 private:
  using Pixels = decltype(platform::Frame::pixels);

  void fault(const std::string& what) {
    if (report_.faults.size() < 5) report_.faults.push_back(what);
  }

  void run_once() {
    platform::HeadlessPlatform p;
    p.set_data_dir(VERDANIS_SOURCE_DIR "/data");
    p.set_time_limit_ms(budget_ms_ * 2 + 3'600'000);
    p.set_trace([this](const std::string& line) {
      if (line.find(" error ") != std::string::npos) fault("raised with intact pictures: " + line);
    });
    platform_ = &p;
    last_key_ = {};
    probe_ = Probe::None;
    stack_base_ = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    const int64_t left = budget_ms_ - report_.virtual_ms;
    p.end_at(left, kOutOfTime);
    p.call_at(0, [this] { step(); });
    const int status = run_program(p);
    report_.virtual_ms += p.now_ms();
    ++report_.runs;
    platform_ = nullptr;
    if (status == kOutOfTime) return;
    if (status != 0)
      fault("the program ended with status " + std::to_string(status));
    else if (!is_quit_key(last_key_))
      fault("the program ended without the quit question's O");
  }

  // One step of the stream, run while the program waits: check, then schedule the next.
  void step() {
    ++report_.steps;
    check_stack_and_heap();
    const platform::Frame& frame = *platform_->frame();
    if (probe_ != Probe::None) {
      continue_probe(frame);
      return;
    }
    // After an F10 of the stream a clock window may be open, waiting for any key: a probe's
    // F10 would then open it again as soon as the probe's key closed it.
    if (std::uniform_int_distribution<int>(0, 39)(random_) == 0 &&
        frame.mode == platform::DisplayMode::Graphics && last_key_.key != Key::F10) {
      before_ = frame.pixels;
      probe_ = Probe::StillFor;
      next_step_in(1000);
      return;
    }
    const KeyEvent key = kKeys[pick(weights_)].first;
    press(key);
    next_step_in(random_wait_ms());
  }

  // The clock window over a still screen: one second unchanged, F10, the window open with
  // nothing else moved, a key, and then the screen exactly as before.
  void continue_probe(const platform::Frame& frame) {
    switch (probe_) {
      case Probe::StillFor:
        if (frame.pixels != before_ || frame.mode != platform::DisplayMode::Graphics) break;
        press({Key::F10});
        probe_ = Probe::Open;
        next_step_in(1500);
        return;
      case Probe::Open:
        if (!only_clock_window_differs(frame.pixels)) break;  // no clock, or the screen moved
        press({Key::Character, 'z'});
        probe_ = Probe::Closed;
        next_step_in(1000);
        return;
      case Probe::Closed:
        // A screen that was waiting for a key goes on once the window is closed (the F10
        // press ended its wait): only a screen that stayed where it was can be compared.
        if (differs_outside_clock_window(frame.pixels)) break;
        ++report_.overlay_checks;
        if (frame.pixels != before_) fault("the clock window did not give back its pixels");
        break;
      case Probe::None:
        break;
    }
    probe_ = Probe::None;
    next_step_in(0);
  }

  bool differs_outside_clock_window(const Pixels& now) const {
    for (int y = 0; y < platform::kPixelHeight; ++y) {
      for (int x = 0; x < platform::kPixelWidth; ++x) {
        const size_t i = static_cast<size_t>(y * platform::kPixelWidth + x);
        if (now[i] != before_[i] && !in_clock_window(x, y)) return true;
      }
    }
    return false;
  }

  bool only_clock_window_differs(const Pixels& now) const {
    bool opened = false;
    for (int y = 0; y < platform::kPixelHeight; ++y) {
      for (int x = 0; x < platform::kPixelWidth; ++x) {
        const size_t i = static_cast<size_t>(y * platform::kPixelWidth + x);
        if (now[i] == before_[i]) continue;
        if (!in_clock_window(x, y)) return false;
        opened = true;
      }
    }
    return opened;
  }

  void check_stack_and_heap() {
    const uintptr_t here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    const uintptr_t depth = stack_base_ > here ? stack_base_ - here : 0;
    if (depth > kMaxStackBytes) fault("the stack is " + std::to_string(depth) + " bytes deep");
    const size_t heap = heap_in_use();
    if (report_.virtual_ms + platform_->now_ms() < kSettlingMs) {
      heap_ceiling_ = std::max(heap_ceiling_, heap + kHeapGrowthBytes);
    } else if (heap > heap_ceiling_) {
      fault("the heap grew to " + std::to_string(heap) + " bytes");
      heap_ceiling_ = heap + kHeapGrowthBytes;
    }
  }

  void press(const KeyEvent& key) {
    platform_->press(key);
    last_key_ = key;
  }
  void next_step_in(int64_t ms) {
    platform_->call_at(platform_->now_ms() + ms, [this] { step(); });
  }

  size_t pick(std::vector<int>& weights) {
    return std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_);
  }
  // Mostly the pace of a pupil at the keys; now and then a pause of seconds, rarely minutes.
  int64_t random_wait_ms() {
    const int kind = std::uniform_int_distribution<int>(0, 99)(random_);
    if (kind < 90) return std::uniform_int_distribution<int64_t>(0, 600)(random_);
    if (kind < 99) return std::uniform_int_distribution<int64_t>(600, 35'000)(random_);
    return std::uniform_int_distribution<int64_t>(60'000, 600'000)(random_);
  }

  static constexpr int kOutOfTime = 77;
  // Far more than the deepest screen needs (a trap handler over the glossary over a lesson),
  // far less than a stack that grows with every round trip.
  static constexpr uintptr_t kMaxStackBytes = 512 * 1024;
  static constexpr int64_t kSettlingMs = 3'600'000;  // the first virtual hour sets the ceiling
  static constexpr size_t kHeapGrowthBytes = 1 << 20;

  enum class Probe { None, StillFor, Open, Closed };

  std::mt19937 random_;
  std::vector<int> weights_;
  int64_t budget_ms_;
  MonkeyReport report_;
  platform::HeadlessPlatform* platform_ = nullptr;
  KeyEvent last_key_;
  uintptr_t stack_base_ = 0;
  size_t heap_ceiling_ = 0;
  Probe probe_ = Probe::None;
  Pixels before_{};
};

constexpr uint32_t kSeeds[] = {1, 2, 3};

double hours_per_seed() {
  const char* hours = std::getenv("VERDANIS_MONKEY_HOURS");
  return (hours != nullptr ? std::atof(hours) : 3.0) / std::size(kSeeds);
}

TEST(Monkey, RandomKeysForHoursBreakNothing) {
  const double hours = hours_per_seed();
  for (const uint32_t seed : kSeeds) {
    const MonkeyReport r = Monkey(seed, static_cast<int64_t>(hours * 3'600'000)).run();
    for (const std::string& f : r.faults)
      ADD_FAILURE() << "seed " << seed << " after " << r.steps << " steps: " << f;
    EXPECT_GT(r.overlay_checks, 0) << "seed " << seed;
    std::printf("monkey seed %u: %.2f virtual hours, %d runs, %d steps, %d overlay checks\n", seed,
                static_cast<double>(r.virtual_ms) / 3'600'000, r.runs, r.steps, r.overlay_checks);
  }
}

}  // namespace
}  // namespace verdanis
