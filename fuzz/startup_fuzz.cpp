// Runs the whole program on the virtual clock, through a walk of every screen, with one of its
// picture files replaced by arbitrary bytes: the first byte chooses the file, the rest is its
// content. The program must reach the end of the walk through the quit question; a crash, a
// memory error, a hang (the clock's limit) or an exit of another kind is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "entry/run_program.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_schedule.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace {

std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Walk {
  std::vector<verdanis::platform::ScriptCommand> commands = verdanis::platform::parse_script([] {
    std::ifstream in(VERDANIS_SOURCE_DIR "/tests/golden/walks/full.script");
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }());
  std::vector<std::vector<uint8_t>> pictures;
  Walk() {
    for (const verdanis::CataloguedPicture& p : verdanis::picture_catalogue())
      pictures.push_back(read_bytes(VERDANIS_SOURCE_DIR "/data/" + std::string(p.name)));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Walk walk;
  if (size == 0) return 0;
  const auto catalogue = verdanis::picture_catalogue();
  const size_t replaced = data[0] % catalogue.size();

  verdanis::platform::HeadlessPlatform platform;
  platform.set_trace([](const std::string&) {});
  for (size_t i = 0; i < catalogue.size(); ++i) {
    platform.add_file(
        std::string(catalogue[i].name),
        i == replaced ? std::vector<uint8_t>(data + 1, data + size) : walk.pictures[i]);
  }
  const int64_t at = verdanis::platform::schedule_script(platform, walk.commands);
  // Error boxes wait up to 30 s each for a key that the walk may not give at that moment.
  platform.end_at(at + 3'600'000, 99);
  if (verdanis::run_program(platform) != 0) std::abort();  // the walk ends with key O
  return 0;
}
