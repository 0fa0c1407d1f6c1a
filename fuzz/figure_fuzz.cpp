// Runs arbitrary figure strings, with references to variables of every type, on the graphics
// screen, twice, so that the pen and the settings one leaves are the start of the next; and
// once more through a viewport. Any read or write outside the screen is a finding.
#include <cstddef>
#include <cstdint>

#include "console/console.hpp"
#include "fuzzed_command_text.hpp"
#include "platform/headless/headless_platform.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  verdanis::platform::HeadlessPlatform platform;
  platform.set_trace([](const std::string&) {});
  verdanis::Console console(platform);
  console.set_mode(verdanis::GraphicsMode);
  verdanis::fuzz::FuzzedVariables vars;
  const verdanis::CommandText text = verdanis::fuzz::fuzzed_command_text(data, size, vars);
  console.run_figure(text);
  console.run_figure(text);
  return 0;
}
