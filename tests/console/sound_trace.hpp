// A console for the sound tests: what was queued, read back from the trace.
#pragma once

#include <string>
#include <vector>

#include "platform/tone_feed.hpp"
#include "support/console_fixture.hpp"

namespace verdanis::testing {

inline constexpr double kUnitMs = platform::kUnitSeconds * 1000.0;

class SoundTest : public ConsoleTest {
 protected:
  // The sound lines traced since the last call, without their time stamps:
  // "note 440 150", "gap 18", "stop".
  std::vector<std::string> queued() {
    std::vector<std::string> lines;
    for (const std::string& line : platform.trace_lines) {
      const size_t at = line.find(" sound ");
      if (at != std::string::npos) lines.push_back(line.substr(at + 7));
    }
    platform.trace_lines.clear();
    return lines;
  }
  void background() { console.tune_settings().background = true; }
};

}  // namespace verdanis::testing
