// Reading recorded square-wave audio: where the tones sound, and at what pitch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace verdanis::platform::testing {

// A sounding stretch: from the tone's first sample (its rising edge at zero, the sample before
// the first one that is not silent) to one past its last sounding sample.
struct Burst {
  size_t start = 0;
  size_t end = 0;
  size_t length() const { return end - start; }
};

// The sounding stretches, split where more than `gap` samples in a row are silent.
inline std::vector<Burst> bursts(const std::vector<int16_t>& s, size_t gap = 1) {
  std::vector<Burst> found;
  size_t quiet = gap + 1;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == 0) {
      ++quiet;
      continue;
    }
    if (quiet > gap) found.push_back({i > 0 ? i - 1 : 0, i + 1});
    found.back().end = i + 1;
    quiet = 0;
  }
  return found;
}

// The pitch in Hz from the sign changes between samples `first` and `end`; 0 with fewer than
// three of them.
inline double frequency(const std::vector<int16_t>& s, size_t first, size_t end, int rate) {
  std::vector<double> crossings;
  for (size_t i = first + 1; i < end; ++i) {
    if ((s[i - 1] < 0) != (s[i] < 0)) {
      // Where the line between the two samples crosses zero.
      crossings.push_back(static_cast<double>(i - 1) +
                          static_cast<double>(s[i - 1]) / (s[i - 1] - s[i]));
    }
  }
  if (crossings.size() < 3) return 0.0;
  const double half_periods = static_cast<double>(crossings.size() - 1);
  return rate * half_periods / 2.0 / (crossings.back() - crossings.front());
}

}  // namespace verdanis::platform::testing
