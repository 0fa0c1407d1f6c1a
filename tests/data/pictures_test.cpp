// The picture files that come with the program, against the program's picture catalogue: each
// holds one image block that fits the buffer it is loaded into and the place where it is shown,
// covers exactly the area grabbed back from there, and shows there without an error.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace verdanis {
namespace {

const std::string kDataDir = VERDANIS_SOURCE_DIR "/data";

std::vector<uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int word_at(const std::vector<uint8_t>& bytes, size_t offset) {
  return bytes[offset] | (bytes[offset + 1] << 8);
}

class PictureFileTest : public ::testing::TestWithParam<CataloguedPicture> {};

TEST_P(PictureFileTest, HoldsOneBlockThatFitsItsBufferAndPlace) {
  const CataloguedPicture& rule = GetParam();
  const std::vector<uint8_t> file = read_file(kDataDir + "/" + std::string(rule.name));
  ASSERT_GE(file.size(), 11u) << "missing or truncated";

  EXPECT_EQ(file[0], 0xFD);
  const size_t length = word_at(file, 5);
  EXPECT_EQ(length, file.size() - 7) << "the header's length must be the data that follows";
  EXPECT_LE(length, rule.capacity);

  const int width = word_at(file, 7);
  const int height = word_at(file, 9);
  EXPECT_EQ(length, 4u + static_cast<size_t>(height) * ((width + 7) / 8));
  if (rule.cover_width > 0) {
    EXPECT_EQ(width, rule.cover_width);
    EXPECT_EQ(height, rule.cover_height);
  }
  EXPECT_LE(width, rule.max_width());
  EXPECT_LE(height, rule.max_height());
}

TEST_P(PictureFileTest, LoadsAndShowsWhereTheProgramPutsIt) {
  const CataloguedPicture& rule = GetParam();
  platform::HeadlessPlatform platform;
  platform.set_data_dir(kDataDir);
  Console console(platform);
  console.set_mode(GraphicsMode);
  ImageBuffers buffers;

  load_catalogued_picture(console, buffers, rule.id);
  const ImageBuffer& buffer = buffers.*(rule.buffer);
  EXPECT_EQ(buffer.capacity(), rule.capacity);
  console.put_block(rule.x, rule.y, buffer, rule.action);
  ASSERT_EQ(console.error_count(), 0) << "error " << console.last_error();

  // The screen shows the file's pixels (inverted for the animation frames).
  const std::vector<uint8_t> file = read_file(kDataDir + "/" + std::string(rule.name));
  const int width = word_at(file, 7);
  const int height = word_at(file, 9);
  const int row_bytes = (width + 7) / 8;
  const int flip = rule.action == PutAction::InvertedCopy ? 1 : 0;
  int wrong = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int bit = (file[11 + y * row_bytes + x / 8] >> (7 - x % 8)) & 1;
      wrong += console.screen().frame.pixel(rule.x + x, rule.y + y) != (bit ^ flip);
    }
  }
  EXPECT_EQ(wrong, 0);
}

std::string test_name(const ::testing::TestParamInfo<CataloguedPicture>& param) {
  std::string name(param.param.name);
  for (char& c : name) {
    if (c == '.') c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureFileTest,
                         ::testing::ValuesIn(picture_catalogue().begin(),
                                             picture_catalogue().end()),
                         test_name);

// Where a leader line ends in a black stroke, the part it names must be white under that end,
// or the line would stop short of it on the screen. Points are in picture coordinates.
struct BlackEnd {
  const char* file;
  const char* part;
  int x, y;
};

const BlackEnd kBlackEnds[] = {
    {"PLAN2.DES", "main root", 157, 133}, {"PLAN3.DES", "cotyledon", 103, 46},
    {"PLAN4.DES", "leaf", 159, 15},       {"PLAN4.DES", "cotyledon", 159, 59},
    {"PLAN4.DES", "cotyledon", 106, 56},  {"PLAN4.DES", "stem", 128, 69},
    {"PLAN4.DES", "rootlet", 156, 100},   {"MICRO1.DES", "gemmule", 100, 32},
    {"MICRO1.DES", "tigelle", 40, 48},    {"MICRO1.DES", "radicle", 40, 64},
    {"MICRO1.DES", "cotyledon", 61, 74},  {"MICRO2.DES", "root-hair zone", 80, 40},
    {"MICRO2.DES", "root cap", 40, 64},   {"MICRO3.DES", "gemmule", 114, 32},
    {"MICRO3.DES", "radicle", 38, 64},    {"MICRO3.DES", "cotyledon", 81, 74},
};

TEST(PictureLeaderLines, BlackEndsLandOnWhiteParts) {
  for (const BlackEnd& end : kBlackEnds) {
    const std::vector<uint8_t> file = read_file(kDataDir + "/" + end.file);
    ASSERT_GE(file.size(), 11u) << end.file;
    const int row_bytes = (word_at(file, 7) + 7) / 8;
    const int bit = (file[11 + end.y * row_bytes + end.x / 8] >> (7 - end.x % 8)) & 1;
    EXPECT_EQ(bit, 1) << end.file << ": " << end.part << " at (" << end.x << "," << end.y << ")";
  }
}

}  // namespace
}  // namespace verdanis
