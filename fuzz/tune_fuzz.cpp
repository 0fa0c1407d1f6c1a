// Plays arbitrary tune strings, with X and "=" references to variables of every type, through
// the sound queue on the virtual clock, twice, so that the settings one leaves are the start of
// the next. A crash, a memory error or a tune that never lets the clock go on is a finding.
#include <cstddef>
#include <cstdint>

#include "console/console.hpp"
#include "fuzzed_command_text.hpp"
#include "platform/headless/headless_platform.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  verdanis::platform::HeadlessPlatform platform;
  platform.set_trace([](const std::string&) {});
  verdanis::Console console(platform);
  verdanis::fuzz::FuzzedVariables vars;
  const verdanis::CommandText text = verdanis::fuzz::fuzzed_command_text(data, size, vars);
  try {
    console.play_tune(text);
    console.play_tune(text);
  } catch (const verdanis::platform::Shutdown&) {
    // The virtual clock's limit: hours of notes, not a fault.
  }
  return 0;
}
