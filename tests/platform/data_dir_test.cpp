#include "platform/host/data_dir.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_dir.hpp"

namespace verdanis::platform {
namespace {

namespace fs = std::filesystem;

// A fresh directory holding a data directory `data/` and, beside it, a file outside it.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(scratch_.path().empty());
    root_ = scratch_.path();
    fs::create_directory(data());
    write(root_ / "SECRET.DES", "outside");
  }

  fs::path data() const { return root_ / "data"; }
  static void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  FileRead read(std::string_view name, size_t max_bytes = 100) const {
    return read_data_dir_file(data().string(), name, max_bytes);
  }
  static std::string text(const FileRead& r) { return {r.bytes.begin(), r.bytes.end()}; }

  verdanis::testing::ScratchDir scratch_;
  fs::path root_;
};

TEST_F(DataDirTest, FindsAFileWhateverTheCaseOfEitherName) {
  write(data() / "phytover.DES", "backdrop");
  for (const char* asked : {"phytover.DES", "PHYTOVER.DES", "Phytover.des"}) {
    const FileRead r = read(asked);
    EXPECT_EQ(r.status, FileStatus::Found) << asked;
    EXPECT_EQ(text(r), "backdrop") << asked;
  }
  EXPECT_EQ(read("phytover.DE").status, FileStatus::Missing);
}

TEST_F(DataDirTest, PrefersTheExactNameThenTheFirstInByteOrder) {
  write(data() / "plan1.des", "small");
  write(data() / "PLAN1.DES", "capitals");
  write(data() / "Plan1.Des", "mixed");
  EXPECT_EQ(text(read("plan1.des")), "small");
  EXPECT_EQ(text(read("Plan1.Des")), "mixed");
  EXPECT_EQ(text(read("pLAN1.DES")), "capitals");  // "PLAN1.DES" sorts first
}

TEST_F(DataDirTest, ReadsAtMostTheLimit) {
  write(data() / "BIG.DES", std::string(10000, 'x'));
  EXPECT_EQ(read("BIG.DES", 7).bytes.size(), 7u);
  EXPECT_EQ(read("BIG.DES", 20000).bytes.size(), 10000u);
  write(data() / "EMPTY.DES", "");
  const FileRead empty = read("EMPTY.DES");
  EXPECT_EQ(empty.status, FileStatus::Found);
  EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(DataDirTest, RefusesNamesThatAreNotPlain) {
  write(data() / "A.DES", "a");
  const std::string with_nul("A.DES\0x", 7);
  for (const std::string& name :
       std::vector<std::string>{"", ".", "..", "../SECRET.DES", "sub/A.DES", "..\\SECRET.DES",
                                "/etc/passwd", with_nul}) {
    EXPECT_EQ(read(name).status, FileStatus::InvalidName) << name;
  }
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

TEST_F(DataDirTest, AMissingDirectoryHasNoFiles) {
  EXPECT_EQ(read_data_dir_file((root_ / "nowhere").string(), "A.DES", 10).status,
            FileStatus::Missing);
}

}  // namespace
}  // namespace verdanis::platform
