// What verdanis says on the terminal, in the language the locale asks for.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/command_run.hpp"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using verdanis::testing::CommandRun;
using verdanis::testing::run_command;

// Runs the verdanis command through run_command and checks its exit status and what it prints.
// Each test walks a table whose rows pair a locale setting with fragments the output must contain.
// The help must leave with status 0 and fit the screen, while every refused command line must
// leave with status 2. This setting gives the French rows of both tables; the rows with an empty
// locale expect English.
constexpr const char* kFrench = "LANG=fr_FR.UTF-8";

// The help names every key the program answers to, in the user's language, and fits a
// terminal of 80 columns.
TEST(CommandLine, HelpListsTheKeysInTheLocalesLanguage) {
  struct Case {
    const char* locale;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"",
       {"Usage: verdanis [OPTION]...", "\nKeys:\n", "\n  arrows ", "\n  ENTER ", "\n  ESC ",
        "\n  O, N              at the quit question",
        "\n  S                 on the page of the plant", "\n  F1 ", "\n  F10 ", "\n  Ctrl+F5 ",
        "\n  F11, Alt+Enter ", "\n  Ctrl+M "}},
      {kFrench,
       {"Usage : verdanis [OPTION]...", "\nTouches :\n", "\n  flèches ", "\n  ENTRÉE ",
        "\n  ÉCHAP ", "\n  O, N              pour quitter : O (oui) quitte",
        "\n  S                 sur la page des parties de la plante", "\n  F1 ", "\n  F10 ",
        "\n  Ctrl+F5 ", "\n  F11, Alt+Entrée ", "\n  Ctrl+M "}},
  };
  for (const Case& c : cases) {
    const CommandRun run = run_command("verdanis", "--help", c.locale);
    EXPECT_EQ(run.status, 0) << c.locale;
    for (const char* line : c.lines)
      EXPECT_THAT(run.output, HasSubstr(line)) << c.locale;
    EXPECT_THAT(verdanis::testing::lines_wider_than(run.output, 79), IsEmpty()) << c.locale;
  }
}

TEST(CommandLine, ErrorsAreInTheLocalesLanguage) {
  const verdanis::testing::ScratchDir scratch;
  const std::string script = scratch / "bad-key";
  std::ofstream(script) << "wait 1\nkey Foo\n";
  struct Case {
    std::string args;
    const char* locale;
    const char* says;
  };
  // Two rows mix variables: LANGUAGE=fr gives French although LANG is C.UTF-8, and LC_ALL=C gives
  // English although LANG is French.
  const Case cases[] = {
      {"--bogus", "", "verdanis: unknown option --bogus\nTry 'verdanis --help'.\n"},
      {"--bogus", kFrench, "verdanis: option inconnue --bogus\nEssayez « verdanis --help ».\n"},
      {"--scale 99", "LANGUAGE=fr LANG=C.UTF-8", "--scale attend un nombre entier de 1 à 16"},
      {"--scale 99", "LC_ALL=C LANG=fr_FR.UTF-8", "--scale wants a whole number from 1 to 16"},
      {"--start tomorrow", kFrench, "--start attend \"AAAA-MM-JJ HH:MM:SS\", pas \"tomorrow\""},
      {"--headless", kFrench, "--headless demande --script FICHIER"},
      {"--headless --script " + script, kFrench,
       "verdanis: script, ligne 2 : nom de touche inconnu : Foo"},
      {"--headless --script " + script, "", "verdanis: script line 2: unknown key name: Foo"},
  };
  for (const Case& c : cases) {
    const CommandRun run = run_command("verdanis", c.args, c.locale);
    EXPECT_EQ(run.status, 2) << c.args << " " << c.locale;
    EXPECT_THAT(run.output, HasSubstr(c.says)) << c.args << " " << c.locale;
  }
}

// The window writes the trace the headless runner writes (SDL's offscreen window here, ended by
// a signal as a desktop session ending would); without a desktop, the message gives a command
// that works. `timeout --foreground` sends its one signal to the program alone: without it the
// process group gets a second one, which acts at once (as it should) and at times before the
// exit line is written.
TEST(CommandLine, TheWindowWritesTheTraceAndWithoutADesktopSaysWhatWorks) {
  verdanis::testing::ScratchDir scratch;
  const std::string in = "cd '" + scratch.path().string() + "' && ";
  const CommandRun traced = verdanis::testing::run_shell(
      in + "env XDG_CONFIG_HOME='" + (scratch.path() / "config").string() +
      "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout --foreground -s TERM 2 " +
      VERDANIS_BINARY_DIR "/verdanis --mute --data " VERDANIS_SOURCE_DIR "/data --trace trace.log");
  std::ifstream file(scratch.path() / "trace.log");
  const std::string trace((std::istreambuf_iterator<char>(file)), {});
  EXPECT_THAT(trace, HasSubstr(" mode graphics\n"));
  EXPECT_THAT(trace, HasSubstr(" file phytover.DES found\n"));
  EXPECT_THAT(trace, HasSubstr(" exit 143\n"));
  EXPECT_EQ(traced.output, "") << "muted: nothing said of a sound device";

  const CommandRun refused = verdanis::testing::run_shell(
      in + "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " VERDANIS_BINARY_DIR
           "/verdanis --data " VERDANIS_SOURCE_DIR "/data --trace '/no/such/folder/trace.log'");
  EXPECT_EQ(refused.status, 2);
  EXPECT_THAT(refused.output, HasSubstr("cannot write the trace /no/such/folder/trace.log"));

  const CommandRun no_desktop = verdanis::testing::run_shell(
      in + "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " VERDANIS_BINARY_DIR
           "/verdanis --data " VERDANIS_SOURCE_DIR "/data");
  EXPECT_EQ(no_desktop.status, 2);
  const size_t at = no_desktop.output.find("printf '");
  ASSERT_NE(at, std::string::npos) << no_desktop.output;
  const std::string command = no_desktop.output.substr(at, no_desktop.output.find(" writes") - at);
  const std::string program = VERDANIS_BINARY_DIR "/verdanis --data " VERDANIS_SOURCE_DIR "/data";
  std::string runnable = command;
  runnable.replace(runnable.find("verdanis"), 8, program);
  EXPECT_EQ(verdanis::testing::run_shell(in + runnable).status, 0) << runnable;
  EXPECT_TRUE(std::ifstream(scratch.path() / "screen.png").good()) << runnable;
}

}  // namespace
