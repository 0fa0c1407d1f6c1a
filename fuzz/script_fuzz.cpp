// Reads arbitrary bytes as a headless runner's script. It is either refused with a script
// error or read into commands whose waits the virtual clock can run; anything else (a crash, a
// memory error, another exception, a wait out of range) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using verdanis::platform::ScriptCommand;
  try {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const ScriptCommand& c : verdanis::platform::parse_script(text)) {
      const bool runnable = c.seconds >= 0 && c.seconds <= verdanis::platform::kMaxWaitSeconds;
      if (!runnable || c.line < 1) std::abort();
    }
  } catch (const verdanis::platform::ScriptError&) {
  }
  return 0;
}
