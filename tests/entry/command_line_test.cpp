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
    // A leading newline pins a fragment to the start of a line, and the blank after a key name
    // ends it: "\n  F1 " is not satisfied by the F10 or F11 line.
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {"",
       {"Usage: verdanis [OPTION]...", "\nKeys:\n", "\n  arrows ", "\n  ENTER ", "\n  ESC ",
        "\n  O, N              at the quit question",
        "\n  S                 on the page of the plant", "\n  F1 ", "\n  F10 ", "\n  Ctrl+F5 ",
        "\n  F11, Alt+Enter "}},
      {kFrench,
       {"Usage : verdanis [OPTION]...", "\nTouches :\n", "\n  flèches ", "\n  ENTRÉE ",
        "\n  ÉCHAP ", "\n  O, N              pour quitter : O (oui) quitte",
        "\n  S                 sur la page des parties de la plante", "\n  F1 ", "\n  F10 ",
        "\n  Ctrl+F5 ", "\n  F11, Alt+Entrée "}},
  };
  for (const Case& c : cases) {
    const CommandRun run = run_command("verdanis", "--help", c.locale);
    EXPECT_EQ(run.status, 0) << c.locale;
    for (const char* line : c.lines)
      EXPECT_THAT(run.output, HasSubstr(line)) << c.locale;
    // The limit is 79, so a line that fills all 80 columns already fails.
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

}  // namespace
