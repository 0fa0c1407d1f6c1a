// Installing and removing the program as a teacher does, under a prefix of the test's own:
// what lands where a desktop looks for it, the desktop entry starting the program from any
// folder, and an uninstall that leaves the prefix as it found it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "platform/host/png_read.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "support/command_run.hpp"

namespace verdanis {
namespace {

namespace fs = std::filesystem;
using testing::CommandRun;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::only_locale;
using testing::run_shell;

const std::string kScripts = VERDANIS_SOURCE_DIR "/scripts";
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

class InstallTest : public ::testing::Test {
 protected:
  // Installs the test's own build under `prefix` (with DESTDIR `destdir` when not empty).
  static CommandRun install(const fs::path& prefix, const std::string& destdir = "") {
    return run_shell(env(destdir) + kScripts + "/install.sh --prefix '" + prefix.string() +
                     "' --built '" VERDANIS_BINARY_DIR "'");
  }
  static CommandRun uninstall(const fs::path& prefix, const std::string& destdir = "") {
    return run_shell(env(destdir) + kScripts + "/uninstall.sh --prefix '" + prefix.string() + "'");
  }
  // No locale variable, and DESTDIR as the test wants it.
  static std::string env(const std::string& destdir) {
    return only_locale(destdir.empty() ? std::string("-u DESTDIR") : "DESTDIR='" + destdir + "'");
  }
  // Every path under `dir`, relative to it.
  static std::set<std::string> contents(const fs::path& dir) {
    std::set<std::string> paths;
    if (!fs::exists(dir)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      paths.insert(fs::relative(entry.path(), dir).string());
    return paths;
  }
  // The program the desktop entry starts: its Exec line, quotes taken off.
  static std::string desktop_exec(const fs::path& entry) {
    std::ifstream in(entry);
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("Exec=", 0) != 0) continue;
      std::string exec = line.substr(5);
      if (exec.size() >= 2 && exec.front() == '"' && exec.back() == '"')
        exec = exec.substr(1, exec.size() - 2);
      return exec;
    }
    return {};
  }

  testing::ScratchDir scratch_;
};

TEST_F(InstallTest, PutsEachPartWhereTheDesktopLooksAndTheEntryStartsTheProgramAnywhere) {
  const fs::path prefix = scratch_.path() / "usr local";  // a space, as a folder may have
  const CommandRun run = install(prefix);
  ASSERT_EQ(run.status, 0) << run.output;

  for (const char* program : {"bin/verdanis", "bin/des"}) {
    EXPECT_EQ(fs::status(prefix / program).permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec)
        << program;
  }
  for (const char* file : {"share/doc/verdanis/LICENSE", "share/man/man1/verdanis.1",
                           "share/man/fr/man1/verdanis.1", "share/man/man1/des.1"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  }
  for (const CataloguedPicture& picture : picture_catalogue()) {
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/verdanis" / picture.name)) << picture.name;
  }
  for (const int size : kIconSizes) {
    const std::string side = std::to_string(size);
    const fs::path icon =
        prefix / "share/icons/hicolor" / (side + "x" + side) / "apps/verdanis.png";
    const platform::PngRead png = platform::read_png(icon.string());
    ASSERT_TRUE(png.ok) << icon << ": " << png.error;
    EXPECT_EQ(png.image.width, size);
    EXPECT_EQ(png.image.height, size);
    int light = 0, dark = 0;  // the white V on the screen's black
    for (size_t i = 0; i < png.image.rgba.size(); i += 4) {
      light += png.image.rgba[i] > 200;
      dark += png.image.rgba[i] < 50;
    }
    EXPECT_GT(light, size * size / 20) << icon;
    EXPECT_GT(dark, size * size / 2) << icon;
  }

  const fs::path entry = prefix / "share/applications/org.phytovers.verdanis.desktop";
  const CommandRun valid = run_shell("desktop-file-validate '" + entry.string() + "'");
  EXPECT_EQ(valid.status, 0) << valid.output;  // the test command installs the validator
  EXPECT_EQ(valid.output, "");
  const std::string exec = desktop_exec(entry);
  EXPECT_EQ(exec, (prefix / "bin/verdanis").string());
  fs::create_directory(scratch_.path() / "elsewhere");
  const CommandRun started =
      run_shell("cd '" + (scratch_.path() / "elsewhere").string() +
                "' && printf 'wait 0.5\\nkey Space\\nwait 1\\nkey Space\\nwait 1\\n' | '" + exec +
                "' --headless --script - --trace -");
  EXPECT_EQ(started.status, 0) << started.output;
  // The opening's and the title's pictures; the lessons read theirs when they start.
  EXPECT_THAT(started.output, HasSubstr(" file phytover.DES found\n"));
  EXPECT_THAT(started.output, HasSubstr(" file VERDANIS.DES found\n"));
  EXPECT_THAT(started.output, Not(HasSubstr("missing")));
  EXPECT_THAT(started.output, HasSubstr(" mode text\n"));  // the main menu
}

// The bean lesson's second picture, shot as "bean-2" into the current folder.
constexpr const char* kToBeanPicture2 =
    "printf 'wait 2\\nkey Space\\nwait 3\\nkey Space\\nwait 2\\nkey Down Down Down Down "
    "Enter\\nwait 2\\nkey Enter\\nwait 2\\nshot bean-2\\n'";

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(InstallTest, ATeachersOwnPictureStandsBesideTheInstalledOnes) {
  const fs::path stage = scratch_.path() / "stage";
  const fs::path prefix = "/opt/verdanis";
  ASSERT_EQ(install(prefix, stage.string()).status, 0);
  const std::string program = (stage / "opt/verdanis/bin/verdanis").string();
  // The teacher's PLAN2.DES is the bean's fourth picture; a --data folder made the same way
  // shows what the screen must be.
  const fs::path own = scratch_.path() / "xdg/verdanis", expected = scratch_.path() / "expected";
  fs::create_directories(own);
  fs::copy(VERDANIS_SOURCE_DIR "/data", expected);
  fs::copy_file(VERDANIS_SOURCE_DIR "/data/PLAN4.DES", own / "PLAN2.DES");
  fs::copy_file(own / "PLAN2.DES", expected / "PLAN2.DES", fs::copy_options::overwrite_existing);
  struct Run {
    const char* what;
    std::string setting;
    std::string shot;
  };
  Run runs[] = {
      {"the teacher's folder", "XDG_DATA_HOME='" + own.parent_path().string() + "'", {}},
      {"a --data folder", "--data '" + expected.string() + "'", {}},
      {"no own folder", "XDG_DATA_HOME='" + (scratch_.path() / "none").string() + "'", {}},
  };
  int n = 0;
  for (Run& run : runs) {
    const fs::path here = scratch_.path() / ("run" + std::to_string(n++));
    fs::create_directory(here);
    const bool option = run.setting.starts_with("--");
    const CommandRun done = run_shell("cd '" + here.string() + "' && " + kToBeanPicture2 +
                                      " | env " + (option ? std::string() : run.setting) + " '" +
                                      program + "' --headless --script - " +
                                      (option ? run.setting : std::string()) + " --trace -");
    EXPECT_EQ(done.status, 0) << run.what << done.output;
    EXPECT_THAT(done.output, HasSubstr(" file PLAN2.DES found\n")) << run.what;
    EXPECT_THAT(done.output, Not(HasSubstr("missing"))) << run.what;
    EXPECT_THAT(done.output, Not(HasSubstr(" error "))) << run.what;
    run.shot = file_text(here / "bean-2.pbm");
    ASSERT_FALSE(run.shot.empty()) << run.what;
  }
  EXPECT_EQ(runs[0].shot, runs[1].shot) << "the teacher's picture on its screen";
  EXPECT_NE(runs[2].shot, runs[1].shot) << "without it, the installed one";
}

TEST_F(InstallTest, UninstallTakesAwayWhatTheInstallAddedAndNothingThatWasThere) {
  struct Case {
    const char* what;
    std::set<std::string> before;  // folders (ending in /) and files already in the prefix
    bool destdir;
    std::string added_since = {};  // a file someone put in a folder of the install's
    int installs = 1;              // more: installed again over itself, as for an update
  };
  const Case cases[] = {
      {"a new prefix", {}, false},
      {"a prefix with other programs",
       {"bin/", "share/", "share/applications/", "share/applications/other.desktop", "share/icons/",
        "share/icons/hicolor/", "share/icons/hicolor/48x48/", "share/icons/hicolor/48x48/apps/",
        "share/icons/hicolor/48x48/apps/other.png"},
       false},
      {"a staged install", {"share/"}, true},
      {"a staged install into a new folder", {}, true},
      {"a file added since the install", {}, false, "share/icons/hicolor/16x16/apps/mine.png"},
      {"a prefix installed into twice", {}, false, "", 2},
  };
  int n = 0;
  for (const Case& c : cases) {
    const fs::path top = scratch_.path() / std::to_string(n++);
    const std::string destdir = c.destdir ? (top / "stage").string() : "";
    const fs::path prefix = c.destdir ? fs::path("/opt/verdanis") : top / "prefix";
    const fs::path where = destdir + prefix.string();
    fs::create_directories(top);
    for (const std::string& path : c.before) {
      if (path.back() == '/') {
        fs::create_directories(where / path);
      } else {
        std::ofstream(where / path) << "someone else's";
      }
    }
    const std::set<std::string> found = contents(where);
    const std::set<std::string> around = contents(top);

    for (int i = 0; i < c.installs; ++i) {
      const CommandRun installed = install(prefix, destdir);
      ASSERT_EQ(installed.status, 0) << c.what << ": " << installed.output;
    }
    ASSERT_TRUE(fs::exists(where / "bin/verdanis")) << c.what;
    std::set<std::string> kept = found;
    if (!c.added_since.empty()) {
      std::ofstream(where / c.added_since) << "a teacher's own";
      for (fs::path p = c.added_since; !p.empty(); p = p.parent_path())
        kept.insert(p.string());
    }
    const CommandRun removed = uninstall(prefix, destdir);
    EXPECT_EQ(removed.status, 0) << c.what << ": " << removed.output;
    EXPECT_EQ(contents(where), kept) << c.what;
    EXPECT_EQ(fs::exists(where), !kept.empty()) << c.what;
    if (c.added_since.empty()) {
      EXPECT_EQ(contents(top), around) << c.what;
    }
  }
}

// The install's last line gives the command that removes it, DESTDIR and prefix included, as it
// can be pasted from any folder.
TEST_F(InstallTest, TheClosingHintRemovesWhatWasInstalled) {
  const fs::path stage = scratch_.path() / "the stage";
  const fs::path prefix = "/opt/verdanis two";
  const CommandRun installed = install(prefix, stage.string());
  ASSERT_EQ(installed.status, 0) << installed.output;
  const size_t from = installed.output.rfind("; "), to = installed.output.rfind(" removes it.");
  ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to)
      << installed.output;
  const std::string hint = installed.output.substr(from + 2, to - from - 2);
  EXPECT_THAT(hint, HasSubstr("DESTDIR="));
  ASSERT_TRUE(fs::exists(stage / "opt/verdanis two/bin/verdanis"));
  const CommandRun removed = run_shell("cd / && env -u DESTDIR " + hint);
  EXPECT_EQ(removed.status, 0) << hint << "\n" << removed.output;
  EXPECT_FALSE(fs::exists(stage / "opt/verdanis two/bin/verdanis")) << hint;
}

// A record changed after the install must not lead the uninstall out of the prefix: by "..", by
// a path from the root, or through a link inside the prefix to a folder elsewhere.
TEST_F(InstallTest, UninstallRemovesNothingOutsideThePrefixWhateverTheRecordSays) {
  const fs::path prefix = scratch_.path() / "prefix";
  const fs::path elsewhere = scratch_.path() / "elsewhere";
  fs::create_directories(elsewhere / "empty");
  std::ofstream(scratch_.path() / "neighbour.txt") << "a neighbour's";
  std::ofstream(elsewhere / "victim.txt") << "someone else's";
  ASSERT_EQ(install(prefix).status, 0);
  fs::create_directory_symlink(elsewhere, prefix / "share/link");
  std::ofstream(prefix / "share/verdanis/installed-files.txt", std::ios::app)
      << "/../neighbour.txt\n"
      << "/share/link/victim.txt\n"
      << "/share/verdanis/../../../elsewhere/victim.txt\n";
  std::ofstream(prefix / "share/verdanis/installed-folders.txt", std::ios::app)
      << "/share/link/empty\n"
      << "/../elsewhere/empty\n";

  const CommandRun run = uninstall(prefix);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_THAT(run.output, HasSubstr("outside"));
  EXPECT_TRUE(fs::exists(scratch_.path() / "neighbour.txt"));
  EXPECT_TRUE(fs::exists(elsewhere / "victim.txt"));
  EXPECT_TRUE(fs::is_directory(elsewhere / "empty"));
  // What the install put there is gone all the same.
  EXPECT_FALSE(fs::exists(prefix / "bin/verdanis"));
  EXPECT_FALSE(fs::exists(prefix / "share/verdanis"));
}

TEST_F(InstallTest, UninstallWithoutAnInstallSaysSoAndRemovesNothing) {
  const fs::path prefix = scratch_.path() / "prefix";
  fs::create_directories(prefix / "share/verdanis");
  std::ofstream(prefix / "share/verdanis/VERDANIS.DES") << "a teacher's own copy";
  const CommandRun run = uninstall(prefix);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("no VERDANIS installed by scripts/install.sh"));
  EXPECT_EQ(contents(prefix),
            (std::set<std::string>{"share", "share/verdanis", "share/verdanis/VERDANIS.DES"}));
}

}  // namespace
}  // namespace verdanis
