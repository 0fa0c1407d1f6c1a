// The verdanis command run as a user runs it: where it finds its pictures, and what it refuses
// before the program starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/command_run.hpp"

namespace verdanis {
namespace {

namespace fs = std::filesystem;
using testing::CommandRun;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::only_locale;
using testing::run_shell;

constexpr const char* kVerdanis = VERDANIS_BINARY_DIR "/verdanis";
const std::string kData = VERDANIS_SOURCE_DIR "/data";
// Through the opening and the title, which read their pictures, to the main menu.
constexpr const char* kToMenu = "printf 'wait 0.5\\nkey Space\\nwait 1\\nkey Space\\nwait 1\\n' | ";

class RunnerTest : public ::testing::Test {
 protected:
  // Runs verdanis with `args` from the scratch folder, its messages in English.
  CommandRun verdanis(const std::string& args, const std::string& input = kToMenu,
                      const std::string& program = kVerdanis) const {
    return run_shell("cd '" + scratch_.path().string() + "' && " + input + only_locale() + "'" +
                     program + "' " + args);
  }
  testing::ScratchDir scratch_;
};

TEST_F(RunnerTest, TraceDashWritesTheTraceToStandardOutput) {
  const CommandRun run = verdanis("--headless --script - --trace - --data '" + kData + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr(" file VERDANIS.DES found\n"));
  EXPECT_THAT(run.output, HasSubstr(" mode text\n"));
  EXPECT_THAT(run.output, HasSubstr("2.500 exit 0\n"));
  EXPECT_FALSE(fs::exists(scratch_ / "-"));
}

TEST_F(RunnerTest, AShotsFolderThatCannotBeWrittenIsRefusedBeforeTheScriptRuns) {
  std::ofstream(scratch_ / "plain") << "not a folder";
  fs::create_directory(scratch_ / "locked");
  fs::permissions(scratch_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    std::string shots;
    const char* says;
  };
  std::vector<Case> cases = {
      {"missing", "the shots folder missing does not exist"},
      {"plain", "the shots folder plain is not a folder"},
  };
  if (::geteuid() != 0) cases.push_back({"locked", "cannot write into the shots folder locked"});
  for (const Case& c : cases) {
    const CommandRun run = verdanis("--headless --script - --trace trace.txt --shots " + c.shots,
                                    "printf 'wait 1\\nshot menu\\n' | ");
    EXPECT_EQ(run.status, 2) << c.shots;
    EXPECT_THAT(run.output, HasSubstr(c.says)) << c.shots;
    EXPECT_FALSE(fs::exists(scratch_ / "trace.txt")) << c.shots << ": the script ran";
  }
  // A script that takes no shots has no use for the folder.
  EXPECT_EQ(verdanis("--headless --script - --shots missing").status, 0);
}

TEST_F(RunnerTest, AWaitNoClockCanRunIsRefusedNamingItsLineAndNothingRuns) {
  for (const char* wait : {"nan", "inf", "1e300", "864001"}) {
    const CommandRun run =
        verdanis("--headless --script - --trace trace.txt --data '" + kData + "'",
                 std::string("printf 'wait 1\\nwait ") + wait + "\\nkey O\\n' | ");
    EXPECT_EQ(run.status, 2) << wait;
    EXPECT_THAT(run.output, HasSubstr("script line 2: wait takes ")) << wait;
    EXPECT_FALSE(fs::exists(scratch_ / "trace.txt")) << wait << ": the script ran";
  }
}

TEST_F(RunnerTest, ADataFolderWithoutPicturesIsRefusedBeforeAnyWindowOpens) {
  fs::create_directory(scratch_ / "empty");
  for (const char* data : {"missing", "empty"}) {
    // No window could open with this video driver: the refusal must come first.
    const CommandRun window = verdanis(std::string("--data ") + data, "SDL_VIDEODRIVER=none-such ");
    EXPECT_EQ(window.status, 2) << data;
    EXPECT_THAT(window.output, HasSubstr(std::string("folder ") + data)) << data;
    EXPECT_THAT(window.output, Not(HasSubstr("window"))) << data;

    const CommandRun headless =
        verdanis(std::string("--data ") + data + " --headless --script - --trace trace.txt");
    EXPECT_EQ(headless.status, 2) << data;
    EXPECT_FALSE(fs::exists(scratch_ / "trace.txt")) << data << ": the script ran";
  }
}

TEST_F(RunnerTest, AnInstalledCopyFindsItsPicturesFromAnyFolder) {
  // The layout of an install under a prefix: bin/verdanis and share/verdanis/*.DES.
  const fs::path prefix = scratch_.path() / "prefix";
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share");
  fs::copy_file(kVerdanis, prefix / "bin" / "verdanis");
  fs::copy(kData, prefix / "share" / "verdanis");
  const std::string installed = (prefix / "bin" / "verdanis").string();

  CommandRun run = verdanis("--headless --script - --trace -", kToMenu, installed);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr(" file phytover.DES found\n"));
  EXPECT_THAT(run.output, HasSubstr(" file VERDANIS.DES found\n"));
  EXPECT_THAT(run.output, Not(HasSubstr("missing")));

  // The current folder comes first once it holds a picture; its missing ones stay missing.
  fs::copy_file(fs::path(kData) / "phytover.DES", scratch_.path() / "phytover.DES");
  run = verdanis("--headless --script - --trace -", kToMenu, installed);
  EXPECT_THAT(run.output, HasSubstr(" file phytover.DES found\n"));
  EXPECT_THAT(run.output, HasSubstr(" file pois11.des missing\n"));
}

}  // namespace
}  // namespace verdanis
