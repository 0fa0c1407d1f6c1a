// The manual pages: well-formed, installed where man finds them in both languages, and naming
// every option the programs' help names.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "support/command_run.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using verdanis::testing::CommandRun;
using verdanis::testing::run_command;
using verdanis::testing::run_shell;

const fs::path kPages = VERDANIS_SOURCE_DIR "/man";
const char* const kPrograms[] = {"verdanis", "des"};
const char* const kLanguages[] = {"", "fr"};  // "" for English, in man1 itself

fs::path page(const char* language, const char* program) {
  return kPages / language / (std::string(program) + ".1");
}

std::string text_of(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A page as installed: its header shows the project's version where the source has a mark.
std::string with_version(std::string page) {
  const std::string mark = "@PROJECT_VERSION@";
  const size_t at = page.find(mark);
  if (at != std::string::npos) page.replace(at, mark.size(), VERDANIS_VERSION);
  return page;
}

// The long options ("--data") of a text, man's escaped minus signs read as hyphens.
std::set<std::string> options_in(const std::string& source) {
  std::string text;
  for (size_t i = 0; i < source.size(); ++i)
    if (!(source[i] == '\\' && i + 1 < source.size() && source[i + 1] == '-')) text += source[i];
  std::set<std::string> options;
  const std::regex option("--[a-z]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it)
    options.insert(it->str());
  return options;
}

TEST(ManPages, FormatWithoutWarnings) {
  if (run_shell("command -v groff").status != 0) GTEST_SKIP() << "groff is not installed";
  for (const char* language : kLanguages) {
    for (const char* program : kPrograms) {
      const CommandRun run =
          run_shell("groff -k -man -Tutf8 -ww -z '" + page(language, program).string() + "'");
      EXPECT_EQ(run.status, 0) << page(language, program);
      EXPECT_EQ(run.output, "") << page(language, program);
    }
  }
}

// An option added to a program's help and forgotten in a page fails here.
TEST(ManPages, NameEveryOptionOfTheHelp) {
  for (const char* program : kPrograms) {
    const std::set<std::string> help = options_in(run_command(program, "--help").output);
    ASSERT_FALSE(help.empty()) << program;
    for (const char* language : kLanguages) {
      const std::set<std::string> documented = options_in(text_of(page(language, program)));
      std::set<std::string> missing;
      for (const std::string& option : help)
        if (!documented.count(option)) missing.insert(option);
      EXPECT_THAT(missing, IsEmpty()) << page(language, program);
    }
  }
}

// Installed, `man verdanis` finds the French page for a French locale and the English one
// otherwise.
TEST(ManPages, InstalledWhereManFindsThemInBothLanguages) {
  if (run_shell("command -v man").status != 0) GTEST_SKIP() << "man is not installed";
  const verdanis::testing::ScratchDir scratch;
  const fs::path prefix = scratch.path() / "prefix";
  const CommandRun install =
      run_shell("cmake --install '" VERDANIS_BINARY_DIR "' --prefix '" + prefix.string() + "'");
  ASSERT_EQ(install.status, 0) << install.output;
  for (const char* program : kPrograms) {
    for (const char* language : kLanguages) {
      const fs::path installed =
          prefix / "share/man" / language / "man1" / (std::string(program) + ".1");
      EXPECT_EQ(text_of(installed), with_version(text_of(page(language, program)))) << installed;
      const std::string locale = *language ? language : "C";
      const CommandRun found = run_shell("env MANPATH='" + (prefix / "share/man").string() +
                                         "' man -L " + locale + " -w " + program);
      EXPECT_THAT(found.output, HasSubstr(installed.string())) << program << " " << locale;
    }
  }
}

}  // namespace
