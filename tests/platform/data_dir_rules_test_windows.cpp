// The data directory's rules on Windows: a folder and a reparse point (a symbolic link,
// wherever it leads) are no files; names never differ only by case there.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/data_dir_fixture.hpp"

namespace verdanis::platform {
namespace {

TEST_F(DataDirTest, FoldersAndReparsePointsAreNotFiles) {
  fs::create_directory(data() / "DIR.DES");
  EXPECT_EQ(read("DIR.DES").status, FileStatus::Missing);

  write(data() / "INSIDE.DES", "inside");
  const struct {
    const char* name;
    fs::path target;
  } links[] = {{"OUT.DES", root_ / "SECRET.DES"}, {"IN.DES", data() / "INSIDE.DES"}};
  for (const auto& link : links) {
    // Allowed without elevation in developer mode; otherwise the link cannot be made here.
    if (!CreateSymbolicLinkW((data() / link.name).wstring().c_str(), link.target.wstring().c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
      GTEST_SKIP() << "symbolic links cannot be made here (error " << GetLastError() << ")";
    }
  }
  // Wine makes links that nothing opens through, which would prove nothing.
  std::string through;
  std::ifstream(data() / "IN.DES") >> through;
  if (through != "inside") GTEST_SKIP() << "symbolic links made here cannot be followed";
  for (const char* name : {"OUT.DES", "IN.DES"}) {
    const FileRead r = read(name);
    EXPECT_EQ(r.status, FileStatus::Missing) << name;
    EXPECT_TRUE(r.bytes.empty()) << name;
  }
  EXPECT_EQ(text(read("INSIDE.DES")), "inside");
}

TEST_F(DataDirTest, AReadOnlyHiddenFileIsStillRead) {
  write(data() / "PLAN1.DES", "plan");
  SetFileAttributesW((data() / "PLAN1.DES").wstring().c_str(),
                     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(text(read("plan1.des")), "plan");
}

}  // namespace
}  // namespace verdanis::platform
