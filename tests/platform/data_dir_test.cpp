// Reading picture files from the data directory: what holds on every system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_dir_fixture.hpp"

namespace verdanis::platform {
namespace {

TEST_F(DataDirTest, FindsAFileWhateverTheCaseOfEitherName) {
  write(data() / "phytover.DES", "backdrop");
  // Only the first name matches the stored spelling letter for letter; the other two differ from
  // it in case alone.
  for (const char* asked : {"phytover.DES", "PHYTOVER.DES", "Phytover.des"}) {
    const FileRead r = read(asked);
    EXPECT_EQ(r.status, FileStatus::Found) << asked;
    EXPECT_EQ(text(r), "backdrop") << asked;
  }
  // A name one letter short finds nothing, so the whole name has to match, not its start.
  EXPECT_EQ(read("phytover.DE").status, FileStatus::Missing);
}

TEST_F(DataDirTest, ReadsAtMostTheLimit) {
  write(data() / "BIG.DES", std::string(10000, 'x'));
  // A limit below the file's size shortens the result to 7 bytes instead of failing.
  EXPECT_EQ(read("BIG.DES", 7).bytes.size(), 7u);
  EXPECT_EQ(read("BIG.DES", 20000).bytes.size(), 10000u);
  write(data() / "EMPTY.DES", "");
  const FileRead empty = read("EMPTY.DES");
  // Only the status tells an empty file from a missing one, as both give no bytes.
  EXPECT_EQ(empty.status, FileStatus::Found);
  EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(DataDirTest, RefusesNamesThatAreNotPlain) {
  write(data() / "A.DES", "a");
  // The length 7 keeps the NUL and the x; without it the string would end as "A.DES", a file that
  // exists.
  const std::string with_nul("A.DES\0x", 7);
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "../SECRET.DES", "sub/A.DES", "..\\SECRET.DES",
                                "/etc/passwd", with_nul}) {
    EXPECT_EQ(read(name).status, FileStatus::InvalidName) << name;
  }
}

TEST_F(DataDirTest, AMissingDirectoryHasNoFiles) {
  EXPECT_EQ(read_data_dir_file((root_ / "nowhere").string(), "A.DES", 10).status,
            FileStatus::Missing);
}

}  // namespace
}  // namespace verdanis::platform
