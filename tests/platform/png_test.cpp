// PNG files written and read back: the pictures the shots and des write, and what is left
// when a file cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/png_read.hpp"
#include "platform/host/png_write.hpp"
#include "support/scratch_dir.hpp"

namespace verdanis::platform {
namespace {

namespace fs = std::filesystem;

class PngTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }

  verdanis::testing::ScratchDir scratch_;
};

TEST_F(PngTest, WrittenPixelsReadBackExactly) {
  // Three columns, two rows: no two pixels alike, and a width whose rows are not a multiple of
  // four bytes.
  const RgbImage image{
      3, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 0}, {170, 85, 0}, {255, 255, 255}}};
  const std::string path = scratch_ / "six.png";
  ASSERT_TRUE(write_png(path, image));
  const PngRead back = read_png(path);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.image.width, 3);
  EXPECT_EQ(back.image.height, 2);
  std::vector<uint8_t> expected;
  for (const Rgb& p : image.pixels)
    expected.insert(expected.end(), {p.r, p.g, p.b, 255});
  EXPECT_EQ(back.image.rgba, expected);
}

TEST_F(PngTest, WhatCannotBeWrittenIsRefusedAndLeavesNoFile) {
  struct Case {
    const char* what;
    std::string path;
    RgbImage image;
  };
  const RgbImage one{1, 1, {{1, 2, 3}}};
  const Case cases[] = {
      {"a folder that does not exist", scratch_ / "none/a.png", one},
      {"an empty picture", scratch_ / "empty.png", RgbImage{}},
      {"fewer pixels than its size", scratch_ / "short.png", RgbImage{2, 2, {{1, 2, 3}}}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(write_png(c.path, c.image)) << c.what;
    EXPECT_FALSE(fs::exists(c.path)) << c.what;
  }
}

}  // namespace
}  // namespace verdanis::platform
