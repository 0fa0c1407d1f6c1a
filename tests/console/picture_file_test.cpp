/*
 * Checks that picture files load into an image buffer and that a loaded block can, or cannot, be
 * put on the screen. Files are built in memory and added to the test platform, load_picture copies
 * their data into the buffer, and put_block then interprets those bytes as a width, a height and
 * packed rows. Loading checks only the file and its length, so a block with impossible dimensions
 * loads and is refused later by put_block. Outcomes are read from the error count, the last error,
 * the trace and the buffer bytes.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "console/picture_file_format.hpp"
#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// A picture file with a 7-byte header claiming `length` bytes, followed by `data`.
std::vector<uint8_t> file_with(uint16_t length, const std::vector<uint8_t>& data,
                               uint8_t marker = 0xFD, uint16_t segment = 0xB800,
                               uint16_t offset = 0x1234) {
  // The length is written as given and not taken from the data, which lets tests build files whose
  // header and contents disagree.
  const uint16_t words[] = {segment, offset, length};
  std::vector<uint8_t> file;
  file.push_back(marker);
  // Words are stored low byte first: 0x1234 becomes 0x34, 0x12.
  for (const uint16_t w : words) {
    file.push_back(static_cast<uint8_t>(w & 0xFF));
    file.push_back(static_cast<uint8_t>(w >> 8));
  }
  for (const uint8_t b : data)
    file.push_back(b);
  return file;
}

// A 12 x 3 block: two bytes a row; the padding of row 1 is set, as a put must ignore it.
const std::vector<uint8_t> kBlock{12, 0, 3, 0, 0xF0, 0x30, 0x0F, 0xCF, 0xAA, 0x50};

class PictureFileTest : public ConsoleTest {
 protected:
  // Graphics mode is set because these tests plot, grab and put blocks and read pixels back.
  void SetUp() override { console.set_mode(GraphicsMode); }
  static void fill(ImageBuffer& b, uint8_t value) {
    for (uint8_t& byte : b.bytes())
      byte = value;
  }
  static std::vector<uint8_t> bytes_of(const ImageBuffer& b) {
    return {b.bytes().begin(), b.bytes().end()};
  }
  std::string last_trace() const {
    return platform.trace_lines.empty() ? "" : platform.trace_lines.back();
  }
  std::string file_trace() const {
    // Searching from the newest line backwards finds the latest file entry even when other trace
    // lines follow it; without one the result is empty.
    for (auto it = platform.trace_lines.rbegin(); it != platform.trace_lines.rend(); ++it)
      if (it->find(" file ") != std::string::npos) return *it;
    return "";
  }
};

TEST_F(PictureFileTest, LoadsTheDataFromTheBufferStartWhateverTheHeaderSavedFrom) {
  // The file is added in lower case and loaded in upper case, so the lookup must ignore case. The
  // unusual marker, segment and offset must not affect where the data goes.
  platform.add_file("plan1.des", file_with(10, kBlock, 0x00, 0xA000, 0xFFFF));
  ImageBuffer buffer(64);
  fill(buffer, 0x77);
  console.load_picture("PLAN1.DES", buffer);
  EXPECT_EQ(console.error_count(), 0);
  EXPECT_THAT(file_trace(), EndsWith("file PLAN1.DES found")) << "the name as the program gave it";
  const std::vector<uint8_t> start(buffer.bytes().begin(), buffer.bytes().begin() + 10);
  EXPECT_EQ(start, kBlock);
  EXPECT_EQ(buffer.bytes()[10], 0x77) << "only the header's length is read";

  // The high bit is the leftmost pixel. Row 0 is F0 30, so pixels 0 to 3 and 10 to 11 are white.
  // Row 1 is 0F CF: pixel 4 is white, while the set bit for pixel 12 lies beyond the width of 12
  // and must stay undrawn.
  console.put_block(0, 0, buffer, PutAction::Copy);
  EXPECT_THAT(std::vector<int>({pixel(0, 0), pixel(4, 0), pixel(11, 0), pixel(4, 1), pixel(12, 1),
                                pixel(0, 2), pixel(9, 2)}),
              ElementsAre(1, 0, 1, 1, 0, 1, 1));
}

TEST_F(PictureFileTest, BytesAfterTheDataAreIgnored) {
  std::vector<uint8_t> longer = kBlock;
  longer.insert(longer.end(), {1, 2, 3});
  platform.add_file("X.DES", file_with(10, longer));
  ImageBuffer buffer(10);  // exactly the data: the extra bytes must not be needed or written
  console.load_picture("X.DES", buffer);
  EXPECT_EQ(console.error_count(), 0);
  EXPECT_EQ(bytes_of(buffer), kBlock);
}

// Failed loads: the number raised, the trace word, and what the buffer holds afterwards.
TEST_F(PictureFileTest, FailedLoadsRaiseTheirNumberAndKeepTheBufferSafe) {
  struct Case {
    const char* what;
    std::string name;
    std::vector<uint8_t> file;  // empty: no such file
    int error;
    const char* trace;
    std::vector<uint8_t> buffer_after;  // the first 10 bytes
  };
  const std::vector<uint8_t> untouched(10, 0x55);
  // Five data bytes were present before the file ended, so those are stored and the other five
  // keep the fill value.
  const std::vector<uint8_t> part{12, 0, 3, 0, 0xF0, 0x55, 0x55, 0x55, 0x55, 0x55};
  // A length above the buffer's 10 bytes is rejected before anything is copied, even at 11. The
  // trace still says found, because the file was opened and only its claimed size was refused.
  const Case cases[] = {
      {"missing", "POIS1.DES", {}, kFileNotFound, "missing", untouched},
      {"path in the name", "../POIS1.DES", {}, kBadFileName, "refused", untouched},
      {"header cut short", "A.DES", {0xFD, 0, 0}, kBadFileLength, "short", untouched},
      {"data cut short", "B.DES", file_with(10, {12, 0, 3, 0, 0xF0}), kBadFileLength, "short",
       part},
      {"length beyond the buffer", "C.DES", file_with(11, std::vector<uint8_t>(11, 0xEE)),
       kBadFileLength, "found", untouched},
      {"length far beyond the buffer", "D.DES", file_with(0xFFFF, std::vector<uint8_t>(40, 0xEE)),
       kBadFileLength, "found", untouched},
  };
  for (const Case& c : cases) {
    if (!c.file.empty()) platform.add_file(c.name, c.file);
    ImageBuffer buffer(10);
    fill(buffer, 0x55);
    // All cases share one console and its errors add up, so the count is compared with its value
    // just before the load.
    const int errors = console.error_count();
    console.load_picture(c.name, buffer);
    EXPECT_EQ(console.error_count(), errors + 1) << c.what;
    EXPECT_EQ(console.last_error(), c.error) << c.what;
    EXPECT_THAT(file_trace(), EndsWith("file " + c.name + " " + c.trace)) << c.what;
    EXPECT_EQ(bytes_of(buffer), c.buffer_after) << c.what;
  }
}

// After a missing file the empty buffer cannot be put (the error box then shows number 5);
// after a damaged file whose block claims more than the buffer holds, neither.
TEST_F(PictureFileTest, PutAfterAFailedOrDamagedLoadFailsWithoutDrawing) {
  ImageBuffer empty(10400);
  console.load_picture("VERDANIS.DES", empty);
  console.put_block(13, 17, empty, PutAction::Copy);
  // The refused put replaces the missing-file number as the last error.
  EXPECT_EQ(console.last_error(), kInvalidCall);

  // 200 x 200 needs 5004 bytes; the file carries a 4800-byte microscope buffer's worth.
  std::vector<uint8_t> damaged(4800, 0xFF);
  // The sizes are low byte first, so 200, 0 reads as 200. A row takes 25 bytes, and 4 + 200 * 25 =
  // 5004 exceeds the 4800 bytes held.
  damaged[0] = 200;
  damaged[1] = 0;
  damaged[2] = 200;
  damaged[3] = 0;
  platform.add_file("pois11.des", file_with(4800, damaged));
  ImageBuffer micro(4800);
  console.load_picture("pois11.des", micro);
  // The two errors are the missing file and the put that followed it; this load adds none, since
  // 4800 bytes fit exactly.
  EXPECT_EQ(console.error_count(), 2) << "the file itself loads";
  console.put_block(440, 0, micro, PutAction::InvertedCopy);
  EXPECT_EQ(console.error_count(), 3);
  EXPECT_EQ(console.last_error(), kInvalidCall);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 440; x < kScreenWidth; ++x)
      ASSERT_EQ(pixel(x, y), 0) << x << "," << y;
}

TEST_F(PictureFileTest, AFileMadeByTheSavingSideRoundTrips) {
  // The points form a repeating slant over all seven rows, so shifted or swapped rows would show.
  for (int x = 0; x < 30; ++x)
    console.plot(x, x % 7);
  ImageBuffer grabbed(200);
  console.grab_block(0, 0, 29, 6, grabbed);
  // Four bytes hold the dimensions, and a row of 30 pixels needs four bytes, which makes 32 in
  // all.
  const size_t size = 4 + 7 * 4;
  platform.add_file(
      "ROUND.DES", picture_file::make_file(std::span<const uint8_t>(grabbed.bytes().data(), size)));
  ImageBuffer loaded(200);
  console.load_picture("round.des", loaded);
  EXPECT_EQ(console.error_count(), 0);
  // All 200 bytes are compared, so the 168 behind the block must match as well.
  EXPECT_EQ(bytes_of(loaded), bytes_of(grabbed));
}

}  // namespace
}  // namespace verdanis::testing
