// The pictures a page fetched, read as the data directory is read on disk.
#include "platform/web/data_files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace verdanis::platform {
namespace {

std::vector<uint8_t> bytes(const std::string& text) {
  return {text.begin(), text.end()};
}
std::string text(const FileRead& r) {
  return {r.bytes.begin(), r.bytes.end()};
}

TEST(DataFiles, FindsANameWhateverTheCaseAndPrefersTheExactOneThenByteOrder) {
  // The files go in against byte order, so a lookup that took the first one added would return
  // "small" for pLAN1.DES instead of "capitals".
  DataFiles files;
  ASSERT_TRUE(files.add("plan1.des", bytes("small")));
  ASSERT_TRUE(files.add("Plan1.Des", bytes("mixed")));
  ASSERT_TRUE(files.add("PLAN1.DES", bytes("capitals")));  // added last, sorts first
  ASSERT_TRUE(files.add("phytover.DES", bytes("backdrop")));
  const struct {
    const char* asked;
    const char* found;
  } cases[] = {
      {"plan1.des", "small"},       {"Plan1.Des", "mixed"},       {"pLAN1.DES", "capitals"},
      {"PHYTOVER.DES", "backdrop"}, {"phytover.des", "backdrop"},
  };
  for (const auto& c : cases) {
    const FileRead r = files.read(c.asked, 100);
    EXPECT_EQ(r.status, FileStatus::Found) << c.asked;
    EXPECT_EQ(text(r), c.found) << c.asked;
  }
  EXPECT_EQ(files.read("PLAN1.DE", 100).status, FileStatus::Missing);
  EXPECT_EQ(files.read("POIS1.DES", 100).status, FileStatus::Missing);
}

TEST(DataFiles, RefusesNamesThatAreNotPlainBothWays) {
  DataFiles files;
  ASSERT_TRUE(files.add("PLAN1.DES", bytes("inside")));
  // The last name has nine characters, a NUL and an x, hence the length 11; cut at the NUL it
  // would equal the stored PLAN1.DES.
  const std::string names[] = {"",
                               ".",
                               "..",
                               "../PLAN1.DES",
                               "data/PLAN1.DES",
                               "a\\PLAN1.DES",
                               std::string("PLAN1.DES\0x", 11)};
  for (const std::string& name : names) {
    EXPECT_FALSE(files.add(name, bytes("x"))) << name;
    // The name is judged before any lookup, so the result is InvalidName rather than Missing.
    EXPECT_EQ(files.read(name, 100).status, FileStatus::InvalidName) << name;
  }
  // Had a refused name been shortened to its last part or cut at the NUL, its add would have
  // replaced this content with "x".
  EXPECT_EQ(text(files.read("PLAN1.DES", 100)), "inside");
}

TEST(DataFiles, ReadsAtMostTheLimitAndKeepsNoFileTooLargeOrTooMany) {
  DataFiles files;
  ASSERT_TRUE(files.add("A.DES", bytes("0123456789")));
  EXPECT_EQ(text(files.read("a.des", 4)), "0123");
  EXPECT_EQ(text(files.read("a.des", 0)), "");
  // A limit of zero returns no bytes but still tells a present file from a missing one.
  EXPECT_EQ(files.read("a.des", 0).status, FileStatus::Found);

  // One byte over the limit is enough for refusal. The refused file must also take up no place, or
  // the loop below would run out of room on its last add.
  EXPECT_FALSE(files.add("BIG.DES", std::vector<uint8_t>(DataFiles::kMaxFileBytes + 1)));
  EXPECT_EQ(files.read("BIG.DES", 100).status, FileStatus::Missing);

  // Counting starts at 1 because A.DES already holds a place; the loop adds kMaxFiles - 1 more and
  // fills the store exactly.
  for (size_t i = 1; i < DataFiles::kMaxFiles; ++i) {
    std::string name = std::to_string(i);
    name += ".DES";
    ASSERT_TRUE(files.add(name, bytes("x")));
  }
  EXPECT_FALSE(files.add("ONE.MORE", bytes("x")));
  EXPECT_TRUE(files.add("A.DES", bytes("again")));  // the same name takes no new place
  // Adding under a stored name replaces the old bytes, even when the store is full.
  EXPECT_EQ(text(files.read("A.DES", 100)), "again");
}

}  // namespace
}  // namespace verdanis::platform
