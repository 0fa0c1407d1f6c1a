// Where the program looks for its pictures: --data, the current folder, the installed folder.
#include "entry/data_dir_choice.hpp"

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
using ::testing::HasSubstr;

// Folders under a scratch folder: "here" (made the current folder), "installed" and "other".
class DataDirChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"here", "installed", "other", "empty", "own"})
      fs::create_directory(at(name));
    // The current folder belongs to the whole process, so the old one is saved before the move;
    // without it TearDown could not bring later tests back to where they started.
    previous_ = fs::current_path();
    fs::current_path(at("here"));
  }
  // Runs before the fixture's members are destroyed, so the process has left the scratch folder by
  // the time scratch_ goes.
  void TearDown() override { fs::current_path(previous_); }

  std::string at(const std::string& name) const { return scratch_ / name; }
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next call looks for it. The folder must exist already, since a stream creates none.
  void put(const std::string& file) const { std::ofstream(at(file)) << "picture"; }
  // The folders chosen, joined by " + ".
  std::optional<std::string> choose(const std::string& given, std::string& error) const {
    // "empty" stands ahead of "installed" in the list, so reaching the installed pictures means
    // passing over a folder that has none. "here" is not handed over: it is found as the current
    // folder, which is why the tests expect "." for it.
    const std::optional<std::vector<std::string>> folders =
        choose_picture_folders(given, at("own"), {at("empty"), at("installed")}, error);
    if (!folders) return std::nullopt;
    std::string joined;
    // The separator goes in only once something is joined, so one folder comes out as its bare
    // path and two as "own + installed", in the order they were chosen.
    for (const std::string& folder : *folders)
      joined += (joined.empty() ? "" : " + ") + folder;
    return joined;
  }

  testing::ScratchDir scratch_;
  fs::path previous_;
};

TEST_F(DataDirChoiceTest, AGivenFolderThatCannotHoldThePicturesIsRefusedWithItsReason) {
  // These two keep "other" from being merely empty: PLAN1.BAK has a picture's stem but not its
  // extension.
  put("other/NOTES.TXT");
  put("other/PLAN1.BAK");
  put("plain_file");
  fs::create_directory(at("other/VERDANIS.DES"));  // a folder by the name is no picture
  put("installed/VERDANIS.DES");                   // never a fallback for a wrong --data
  put("own/PLAN2.DES");                            // nor the teacher's own folder
  struct Case {
    std::string given;
    const char* says;
  };
  const Case cases[] = {
      {at("missing"), "does not exist"},
      {at("plain_file"), "is not a folder"},
      {at("other"), "holds none of the program's picture files"},
      {at("empty"), "holds none of the program's picture files"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, so that the message of an earlier refusal cannot satisfy the
    // checks of a later one.
    std::string error;
    EXPECT_EQ(choose(c.given, error), std::nullopt) << c.given;
    EXPECT_THAT(error, HasSubstr(c.given)) << c.given;
    EXPECT_THAT(error, HasSubstr(c.says)) << c.given;
  }
}

// Pictures also lie in the current and own folders, so getting "other" alone shows that a given
// folder replaces the search and is not joined to it.
TEST_F(DataDirChoiceTest, AGivenFolderWithAnyOnePictureIsTakenWhateverTheCaseOfItsName) {
  put("other/pois55.DES");
  put("here/VERDANIS.DES");
  put("own/PLAN2.DES");
  std::string error;
  EXPECT_EQ(choose(at("other"), error), at("other")) << error;
  EXPECT_EQ(error, "");
}

// The steps build on each other: each file put stays for the calls after it, so their order is
// part of the test.
TEST_F(DataDirChoiceTest, WithoutDataTheCurrentFolderComesBeforeTheInstalledOne) {
  std::string error;
  EXPECT_EQ(choose("", error), ".") << "nothing anywhere: the current folder, files missing";
  put("installed/PLAN1.DES");
  EXPECT_EQ(choose("", error), at("installed")) << "skips a folder without pictures";
  put("here/README.TXT");
  EXPECT_EQ(choose("", error), at("installed")) << "any file is not a picture";
  put("here/micro3.des");
  EXPECT_EQ(choose("", error), ".");
  EXPECT_EQ(error, "");
}

TEST_F(DataDirChoiceTest, TheTeachersOwnFolderComesFirstPictureByPictureButNeverBeforeHere) {
  std::string error;
  put("own/NOTES.TXT");
  put("installed/PLAN1.DES");
  EXPECT_EQ(choose("", error), at("installed")) << "an own folder without pictures is passed by";
  put("own/plan2.des");
  EXPECT_EQ(choose("", error), at("own") + " + " + at("installed"));
  // The installed folder itself remains, now without a picture, and so drops out of the joined
  // result.
  fs::remove(at("installed/PLAN1.DES"));
  EXPECT_EQ(choose("", error), at("own")) << "no install: the own pictures alone";
  put("here/PLAN1.DES");
  EXPECT_EQ(choose("", error), ".") << "a folder of pictures here keeps its meaning";
  EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace verdanis
