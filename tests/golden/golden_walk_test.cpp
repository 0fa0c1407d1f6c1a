// The golden walks: every screen of the program, as the headless runner dumps it, and the trace
// of the walk, byte for byte as committed in tests/golden/. A change to any screen, or to the
// shot format itself, names the screens it touched. scripts/make-goldens.sh makes both the
// committed files and the ones compared here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace verdanis {
namespace {

namespace fs = std::filesystem;
using testing::CommandRun;
using testing::run_shell;
using testing::ScratchDir;

const fs::path kGolden = VERDANIS_SOURCE_DIR "/tests/golden";

std::string file_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> file_names(const fs::path& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// The files of `made` that are missing from `golden`, extra, or differ from it, each WALK/FILE.
std::vector<std::string> differences(const fs::path& golden, const fs::path& made) {
  std::vector<std::string> differing;
  for (const std::string& walk : file_names(golden)) {
    if (walk == "walks" || !fs::is_directory(golden / walk)) continue;
    if (!fs::is_directory(made / walk)) {
      differing.push_back(walk + "/ (not made)");
      continue;
    }
    std::set<std::string> names = file_names(golden / walk);
    names.merge(file_names(made / walk));
    for (const std::string& name : names) {
      const fs::path want = golden / walk / name, got = made / walk / name;
      if (!fs::exists(want) || !fs::exists(got) || file_bytes(want) != file_bytes(got))
        differing.push_back(walk + "/" + name);
    }
  }
  return differing;
}

CommandRun make_goldens(const fs::path& out) {
  return run_shell("'" VERDANIS_SOURCE_DIR
                   "/scripts/make-goldens.sh' --program '" VERDANIS_BINARY_DIR
                   "/verdanis' --out '" +
                   out.string() + "'");
}

TEST(GoldenWalk, EveryScreenAndTraceIsTheCommittedOne) {
  const ScratchDir made;
  const CommandRun run = make_goldens(made.path());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(differences(kGolden, made.path()), ::testing::IsEmpty())
      << "screens changed; if meant, run scripts/make-goldens.sh and review the diff";
}

// The comparison itself, on a copy of the committed files: a shot whose bits are inverted (a
// fault in the PBM writer), a screen that is no longer shot and a trace line more are each named.
TEST(GoldenWalk, ADifferenceIsNamedByWalkAndScreen) {
  const ScratchDir made;
  fs::copy(kGolden, made.path(), fs::copy_options::recursive);
  const fs::path shot = made.path() / "full" / "bean.pbm";
  std::string bits = file_bytes(shot);
  const size_t header = std::string("P4\n640 200\n").size();
  std::transform(bits.begin() + header, bits.end(), bits.begin() + header,
                 [](char c) { return static_cast<char>(~c); });
  std::ofstream(shot, std::ios::binary) << bits;
  fs::remove(made.path() / "full" / "menu.txt");
  std::ofstream(made.path() / "missing_title" / "trace.log", std::ios::app) << "9.000 exit 0\n";

  EXPECT_THAT(differences(kGolden, made.path()),
              ::testing::ElementsAre("full/bean.pbm", "full/menu.txt", "missing_title/trace.log"));
}

}  // namespace
}  // namespace verdanis
