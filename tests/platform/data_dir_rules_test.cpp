// The data directory's rules where the file system is POSIX's: names differ by case, links
// are followed only inside the directory, pipes and folders are no files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/data_dir_fixture.hpp"

namespace verdanis::platform {
namespace {

TEST_F(DataDirTest, PrefersTheExactNameThenTheFirstInByteOrder) {
  write(data() / "plan1.des", "small");
  write(data() / "PLAN1.DES", "capitals");
  write(data() / "Plan1.Des", "mixed");
  EXPECT_EQ(text(read("plan1.des")), "small");
  EXPECT_EQ(text(read("Plan1.Des")), "mixed");
  EXPECT_EQ(text(read("pLAN1.DES")), "capitals");  // "PLAN1.DES" sorts first
}

TEST_F(DataDirTest, EntriesThatAreNotRegularFilesInsideTheDirectoryAreNotFiles) {
  fs::create_directory(data() / "DIR.DES");
  fs::create_symlink(root_ / "SECRET.DES", data() / "OUT.DES");
  fs::create_symlink("../SECRET.DES", data() / "UP.DES");
  ASSERT_EQ(::mkfifo((data() / "PIPE.DES").c_str(), 0600), 0);  // would block a plain open
  for (const char* name : {"DIR.DES", "OUT.DES", "UP.DES", "PIPE.DES"}) {
    const FileRead r = read(name);
    EXPECT_EQ(r.status, FileStatus::Missing) << name;
    EXPECT_TRUE(r.bytes.empty()) << name;
  }
}

TEST_F(DataDirTest, FollowsALinkThatStaysInsideTheDirectory) {
  fs::create_directory(data() / "art");
  write(data() / "art" / "title.des", "title");
  fs::create_symlink("art/title.des", data() / "VERDANIS.DES");
  const FileRead r = read("verdanis.des");
  EXPECT_EQ(r.status, FileStatus::Found);
  EXPECT_EQ(text(r), "title");
}

}  // namespace
}  // namespace verdanis::platform
