// The command line as the user types it: what each combination of options means or why it
// is refused.
#include "entry/options.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace verdanis {
namespace {

using ::testing::HasSubstr;

// The program's name fills argv[0], as in a real start, so the arguments under test begin at index
// 1. The casts only fit main's char** type: string literals must not be written to.
std::optional<Options> parse(std::initializer_list<const char*> args, std::string& error) {
  std::vector<char*> argv{const_cast<char*>("verdanis")};
  for (const char* a : args)
    argv.push_back(const_cast<char*>(a));
  return parse_options(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, RefusesCombinationsThatCannotRunWithAMessageNamingTheFault) {
  struct Case {
    std::initializer_list<const char*> args;
    const char* says;
  };
  // Each text is a part of the expected message. In the first three rows it names the option that
  // is missing, not the one given: --script alone must be answered with --headless. The date is
  // well-formed but does not exist, as February 2000 had 29 days.
  const Case cases[] = {
      {{"--script", "walk.txt"}, "--headless"},
      {{"--script", "-", "--fullscreen"}, "--headless"},
      {{"--headless"}, "--script"},
      {{"--data", ""}, "--data needs a folder"},
      {{"--data"}, "--data needs a value"},
      {{"--scale", "0"}, "--scale"},
      {{"--start", "2000-02-30 09:00:00"}, "--start"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--mute", "walk.txt"}, "unknown option walk.txt"},
      {{"--scale=0"}, "--scale"},
      {{"--data="}, "--data needs a folder"},
  };
  // The first argument labels a failure, so each row needs at least one: begin() of an empty list
  // must not be dereferenced.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error)) << *c.args.begin();
    EXPECT_THAT(error, HasSubstr(c.says)) << *c.args.begin();
  }
}

// The two options depend on each other, so the pair can be judged only once all words are read.
// The "-" after --script is its value, not an option.
TEST(Options, AcceptsTheScriptWithTheHeadlessRunnerInEitherOrder) {
  for (const auto& args : {std::initializer_list<const char*>{"--headless", "--script", "-"},
                           std::initializer_list<const char*>{"--script", "-", "--headless"}}) {
    std::string error;
    const std::optional<Options> o = parse(args, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "-");
  }
}

// A value after "=" as well as in the next word, as GNU programs take them.
TEST(Options, AValueMayFollowItsOptionAfterAnEqualsSign) {
  std::string error;
  // The start time holds a space yet is one word here, because no shell splits it.
  const std::optional<Options> o =
      parse({"--scale=2", "--data=/srv/pictures", "--start=2001-02-03 04:05:06"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->scale, 2);
  EXPECT_EQ(o->data_dir, "/srv/pictures");
  EXPECT_EQ(o->start.year, 2001);
}

TEST(Options, TheDataFolderIsLeftToTheProgramUnlessGiven) {
  std::string error;
  // With no arguments argv holds the program's name alone, and the parse must still succeed.
  EXPECT_EQ(parse({}, error)->data_dir, "");
  EXPECT_EQ(parse({"--data", "/srv/pictures"}, error)->data_dir, "/srv/pictures");
}

}  // namespace
}  // namespace verdanis
