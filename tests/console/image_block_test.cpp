/*
 * Checks that a rectangle of the screen can be stored in a buffer and drawn back under each of
 * five actions, and that a failing call stores and draws nothing. A block starts with its width
 * and height, two bytes each and low byte first, followed by its rows at one bit a pixel, padded
 * to whole bytes. The tests paint a picture straight into the frame, take snapshots, run the grab
 * or put through the console and compare. Both calls also move the pen. Error counts grow through
 * a test, so the loops compare with a count taken just before the call.
 */
#include <array>
#include <functional>
#include <vector>

#include "support/console_fixture.hpp"

namespace verdanis::testing {
namespace {

class ImageBlockTest : public ConsoleTest {
 protected:
  void SetUp() override {
    console.set_mode(GraphicsMode);
    paint_pattern();
  }
  // Writing through this bypasses the console's drawing calls, so setting up a picture moves no
  // pen and raises no error.
  platform::Frame& frame() { return console.screen().frame; }
  // An irregular picture, so that a shifted, mirrored or inverted copy shows.
  void paint_pattern() {
    // The x * y term makes the rows differ by more than a shift: row 0 starts 1 0 0 1 0 and row 1
    // starts 0 1 0 0 1.
    for (int y = 0; y < kScreenHeight; ++y)
      for (int x = 0; x < kScreenWidth; ++x)
        frame().pixel(x, y) = static_cast<uint8_t>((x * 7 + y * 13 + x * y) % 5 < 2);
  }
  // Returns a copy, so a result taken before a call is a true snapshot. Pixel (x, y) is at y *
  // kScreenWidth + x.
  std::vector<uint8_t> pixels() const {
    const auto& p = console.screen().frame.pixels;
    return {p.begin(), p.end()};
  }
  static std::vector<uint8_t> bytes_of(const ImageBuffer& b) {
    return {b.bytes().begin(), b.bytes().end()};
  }
  // n must not exceed the buffer's size, as nothing here checks it.
  static std::vector<uint8_t> first_bytes(const ImageBuffer& b, size_t n) {
    return {b.bytes().begin(), b.bytes().begin() + static_cast<std::ptrdiff_t>(n)};
  }
  // Writes only the size, leaving the row bytes as they are, so a test can claim any shape without
  // a grab. The buffer needs at least 4 bytes. Width 640 is stored as 128, 2, since 2 * 256 + 128
  // = 640.
  static void set_shape(ImageBuffer& b, uint16_t width, uint16_t height) {
    b.bytes()[0] = width & 0xFF;
    b.bytes()[1] = width >> 8;
    b.bytes()[2] = height & 0xFF;
    b.bytes()[3] = height >> 8;
  }
};

TEST_F(ImageBlockTest, EightByEightCellIsTwelveBytesAndComesBackInvertedOrUnchanged) {
  ImageBuffer cell(200);
  // Both corners belong to the block: 10 to 17 is 8 pixels each way.
  console.grab_block(10, 10, 17, 17, cell);
  const std::vector<uint8_t> header{8, 0, 8, 0};
  EXPECT_EQ(first_bytes(cell, 4), header);
  for (int row = 0; row < 8; ++row) {
    uint8_t expected = 0;
    for (int i = 0; i < 8; ++i)
      expected |= static_cast<uint8_t>(pixel(10 + i, 10 + row) << (7 - i));
    // The leftmost pixel is the highest bit, so a row with only its first pixel white is stored as
    // 128.
    EXPECT_EQ(cell.bytes()[4 + row], expected) << "row " << row;
  }
  // Bytes 0 to 3 hold the size and 4 to 11 the rows, so byte 12 is the first that must stay
  // untouched.
  EXPECT_EQ(cell.bytes()[12], 0) << "a grab writes 4 + 8 bytes and no more";

  const std::vector<uint8_t> before = pixels();
  const uint64_t revision = frame().revision;
  console.put_block(10, 10, cell, PutAction::Copy);
  EXPECT_EQ(pixels(), before);
  EXPECT_EQ(frame().revision, revision) << "a put that changes nothing needs no redraw";

  console.put_block(10, 10, cell, PutAction::InvertedCopy);
  EXPECT_GT(frame().revision, revision);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const bool in_cell = x >= 10 && x <= 17 && y >= 10 && y <= 17;
      const uint8_t was = before[y * kScreenWidth + x];
      // An assertion that ends the test at the first wrong pixel, as a misplaced block would
      // otherwise report a failure for a great many of them.
      ASSERT_EQ(pixel(x, y), in_cell ? was ^ 1 : was) << x << "," << y;
    }
  }
  EXPECT_EQ(console.error_count(), 0);
}

TEST_F(ImageBlockTest, NarrowBlockPadsRowsWithZeroBitsAndLeavesPixelsBesideItAlone) {
  ImageBuffer narrow(100);
  console.grab_block(3, 4, 7, 6, narrow);  // 5 x 3
  const std::vector<uint8_t> header{5, 0, 3, 0};
  EXPECT_EQ(first_bytes(narrow, 4), header);
  // Five pixels take bits 7 to 3 of the byte, which leaves the low three as padding.
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(narrow.bytes()[4 + row] & 0x07, 0) << row;

  // Padding bits are zero, so drawing them by mistake would show differently by action: And and
  // Copy would blacken the white neighbours, and InvertedCopy would whiten the black one. That is
  // why the three pixels beside the block need both colours.
  for (const PutAction action :
       {PutAction::Or, PutAction::And, PutAction::InvertedCopy, PutAction::Copy, PutAction::Xor}) {
    paint_pattern();
    for (int row = 0; row < 3; ++row) {  // neighbours of both colours
      frame().pixel(105, 100 + row) = 1;
      frame().pixel(106, 100 + row) = 0;
      frame().pixel(107, 100 + row) = 1;
    }
    console.put_block(100, 100, narrow, action);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(pixel(105, 100 + row), 1) << static_cast<int>(action);
      EXPECT_EQ(pixel(106, 100 + row), 0) << static_cast<int>(action);
      EXPECT_EQ(pixel(107, 100 + row), 1) << static_cast<int>(action);
    }
  }
}

TEST_F(ImageBlockTest, CornersInAnyOrderGiveTheSameBlockOf5204Bytes) {
  // A row of 201 pixels takes 26 bytes, so the block needs 4 + 26 * 200 = 5204.
  ImageBuffer reference(5204);
  console.grab_block(0, 0, 200, 199, reference);
  const std::vector<uint8_t> header{201, 0, 200, 0};
  EXPECT_EQ(first_bytes(reference, 4), header);
  // The other three ways to name the same rectangle by two opposite corners.
  const std::array<std::array<int, 4>, 3> orders{
      {{200, 199, 0, 0}, {200, 0, 0, 199}, {0, 199, 200, 0}}};
  for (const auto& c : orders) {
    ImageBuffer other(5204);
    console.grab_block(c[0], c[1], c[2], c[3], other);
    EXPECT_EQ(bytes_of(other), bytes_of(reference)) << c[0] << "," << c[1];
  }
  EXPECT_EQ(console.error_count(), 0) << "a buffer of exactly the block's size is enough";

  // With one byte missing the grab is refused as a whole, rather than storing the rows that would
  // fit.
  ImageBuffer one_short(5203);
  console.grab_block(0, 0, 200, 199, one_short);
  EXPECT_EQ(console.last_error(), kInvalidCall);
  EXPECT_EQ(bytes_of(one_short), std::vector<uint8_t>(5203, 0)) << "nothing stored";
}

TEST_F(ImageBlockTest, PutMustEndInsideTheViewport) {
  ImageBuffer picture(5204);
  console.grab_block(0, 0, 200, 199, picture);
  struct Case {
    int x, y;
    bool fits;
  };
  // The picture is 201 x 200. At x = 439 its last column is 439 + 200 = 639, the screen's last; at
  // 440 it would be 640. It fills the full height, so y = 1 already pushes its last row to 200.
  const Case cases[] = {
      {0, 0, true}, {439, 0, true}, {440, 0, false}, {0, 1, false}, {-1, 0, false}};
  for (const Case& c : cases) {
    // An earlier placement may have drawn, so each case starts again from the same picture.
    paint_pattern();
    frame().pixel(439, 0) ^= 1;  // so that every placement that draws changes something
    const std::vector<uint8_t> before = pixels();
    const int errors = console.error_count();
    console.put_block(c.x, c.y, picture, PutAction::InvertedCopy);
    EXPECT_EQ(console.error_count(), errors + (c.fits ? 0 : 1)) << c.x << "," << c.y;
    if (c.fits) {
      EXPECT_NE(pixels(), before) << c.x;
    } else {
      EXPECT_EQ(console.last_error(), kInvalidCall);
      EXPECT_EQ(pixels(), before) << "nothing drawn at " << c.x << "," << c.y;
    }
  }
}

TEST_F(ImageBlockTest, EachActionCombinesBlockAndScreenByItsTruthTable) {
  // Block bits 0 0 1 1 over screen pixels 0 1 0 1.
  for (int i = 0; i < 4; ++i)
    frame().pixel(i, 0) = i >= 2;
  // One row of four pixels needs 4 + 1 bytes; the spare room does no harm.
  ImageBuffer bits(10);
  console.grab_block(0, 0, 3, 0, bits);
  struct Case {
    PutAction action;
    std::array<int, 4> result;
  };
  // Position i is one row of the truth table, with block bit i / 2 and screen pixel i % 2. At i =
  // 3 both are 1, which Xor turns to 0 and Or keeps at 1. The two copies ignore the screen.
  const Case cases[] = {{PutAction::Or, {0, 1, 1, 1}},
                        {PutAction::And, {0, 0, 0, 1}},
                        {PutAction::InvertedCopy, {1, 1, 0, 0}},
                        {PutAction::Copy, {0, 0, 1, 1}},
                        {PutAction::Xor, {0, 1, 1, 0}}};
  // The put overwrites the four screen pixels, so they are set again for each action.
  for (const Case& c : cases) {
    for (int i = 0; i < 4; ++i)
      frame().pixel(50 + i, 20) = i % 2;
    console.put_block(50, 20, bits, c.action);
    const std::array<int, 4> got{pixel(50, 20), pixel(51, 20), pixel(52, 20), pixel(53, 20)};
    EXPECT_EQ(got, c.result) << "action " << static_cast<int>(c.action);
  }
}

TEST_F(ImageBlockTest, RelativeViewportOffsetsGrabAndPutAndBoundsThePut) {
  ImageBuffer absolute(20), relative(20);
  console.grab_block(100, 50, 107, 57, absolute);
  // From here on, coordinates given to grab and put count from (100, 50).
  console.set_viewport(100, 50, 300, 150, std::nullopt, std::nullopt, true);
  console.grab_block(0, 0, 7, 7, relative);
  EXPECT_EQ(bytes_of(relative), bytes_of(absolute));
  // The pen is kept in screen coordinates: the second corner (7, 7) becomes (107, 57).
  EXPECT_EQ(console.screen().graphics.last_point, (Point{107, 57}));

  console.put_block(10, 10, relative, PutAction::InvertedCopy);
  // The block's first bit came from (100, 50), which the put at (110, 60) to (117, 67) does not
  // touch, so it can still serve as the reference.
  EXPECT_EQ(pixel(110, 60), pixel(100, 50) ^ 1);
  EXPECT_EQ(console.screen().graphics.last_point, (Point{110, 60}));

  const std::vector<uint8_t> before = pixels();
  console.put_block(194, 0, relative, PutAction::Copy);  // right edge at 301
  console.put_block(0, -1, relative, PutAction::Copy);   // top edge above the viewport
  // Counts the whole test, so it also shows that the earlier grabs and the first put raised
  // nothing.
  EXPECT_EQ(console.error_count(), 2);
  EXPECT_EQ(pixels(), before);
}

TEST_F(ImageBlockTest, GrabLeavesThePenOnTheSecondCornerAndPutOnItsPlace) {
  GraphicsState& g = console.screen().graphics;
  // Both fractions start away from 128, the middle of a pixel, so that the reset to it can be
  // seen.
  g.fx = 3;
  g.fy = 250;
  ImageBuffer b(100);
  // The second corner is the upper left one here. A pen left on the first corner, or on the lower
  // right after sorting, would be at (30, 40) and fail.
  console.grab_block(30, 40, 20, 10, b);
  EXPECT_EQ(g.last_point, (Point{20, 10}));
  EXPECT_EQ(g.fx, 128);
  EXPECT_EQ(g.fy, 128);
  console.put_block(5, 6, b, PutAction::Copy);
  EXPECT_EQ(g.last_point, (Point{5, 6}));
}

// The put's corner becomes the pen before its block is checked, so a block that does not fit
// or cannot be drawn still moves it; a call refused as a whole leaves it.
TEST_F(ImageBlockTest, AFailedPutMovesThePenUnlessTheCallIsRefused) {
  struct Case {
    const char* what;
    Coord x, y;
    bool valid_block;
    PutAction action;
    Point pen;
  };
  const Point kUntouched{1, 2};  // where each case finds the pen
  // The first case ends at column 630 + 15 = 645, past 639. The last two are refused before the
  // pen is set: an unknown action and a coordinate that does not fit are found first.
  const Case cases[] = {
      {"a block reaching past the viewport", 630, 6, true, PutAction::Copy, {630, 6}},
      {"a block in a buffer never filled", 17, 9, false, PutAction::Copy, {17, 9}},
      {"an unknown action", 17, 9, true, static_cast<PutAction>(5), kUntouched},
      {"a corner beyond 16 bits", 40000, 9, true, PutAction::Copy, kUntouched},
  };
  for (const Case& c : cases) {
    GraphicsState& g = console.screen().graphics;
    // Set again each time, because the case before may have moved the pen.
    g.last_point = kUntouched;
    g.fx = 3;
    ImageBuffer b(100);
    // A 16 x 8 block needs 4 + 2 * 8 = 20 bytes, so it fits its buffer and only the placement or
    // the arguments can fail.
    if (c.valid_block) set_shape(b, 16, 8);
    const int errors = console.error_count();
    console.put_block(c.x, c.y, b, c.action);
    EXPECT_EQ(console.error_count(), errors + 1) << c.what;
    EXPECT_EQ(g.last_point, c.pen) << c.what;
    // The fraction goes with the pen: 128 once it has moved, still 3 when the call was refused.
    EXPECT_EQ(g.fx, c.pen == kUntouched ? 3 : 128) << c.what;
  }
}

// Every failure raises 5 and changes neither the screen nor the buffer.
TEST_F(ImageBlockTest, FailuresStoreAndDrawNothing) {
  struct Case {
    const char* what;
    // The buffer's size in bytes, chosen in some cases to be just too small for the block.
    size_t capacity;
    std::function<void(ImageBuffer&)> prepare;
    std::function<void(Console&, ImageBuffer&)> call;
  };
  const auto no_prep = [](ImageBuffer&) {};
  const auto shape = [](uint16_t w, uint16_t h) {
    // The sizes are captured by value, as the inner lambda runs long after shape has returned.
    return [w, h](ImageBuffer& b) { set_shape(b, w, h); };
  };
  const auto put_at_origin = [](Console& c, ImageBuffer& b) {
    c.put_block(0, 0, b, PutAction::InvertedCopy);
  };
  // The small sizes miss by one byte: an 8 x 8 block needs 12 and gets 11, and an 8 x 9 block
  // needs 13 and gets 12. The 3-byte buffer is left unprepared because set_shape writes four
  // bytes.
  const Case cases[] = {
      {"grab in text mode", 100, no_prep,
       [](Console& c, ImageBuffer& b) {
         // The switch is made inside the call, after the snapshots, so the buffer is still checked
         // in text mode.
         c.set_mode(TextMode);
         c.grab_block(0, 0, 7, 7, b);
       }},
      {"put in text mode", 100, shape(8, 8),
       [](Console& c, ImageBuffer& b) {
         c.set_mode(TextMode);
         c.put_block(0, 0, b, PutAction::Copy);
       }},
      {"grab past the right edge", 100, no_prep,
       [](Console& c, ImageBuffer& b) { c.grab_block(635, 0, 640, 3, b); }},
      {"grab above the top", 100, no_prep,
       [](Console& c, ImageBuffer& b) { c.grab_block(0, -1, 7, 3, b); }},
      {"grab into a buffer too small", 11, no_prep,
       [](Console& c, ImageBuffer& b) { c.grab_block(0, 0, 7, 7, b); }},
      {"put of a buffer never filled", 100, no_prep, put_at_origin},
      {"put of width 0", 100, shape(0, 5), put_at_origin},
      {"put of height 0", 100, shape(5, 0), put_at_origin},
      {"put of a block larger than its buffer", 12, shape(8, 9), put_at_origin},
      {"put of a huge block in a small buffer", 100, shape(640, 200), put_at_origin},
      {"put of a buffer without room for a size", 3, no_prep, put_at_origin},
      {"put with an unknown action", 100, shape(8, 8),
       [](Console& c, ImageBuffer& b) { c.put_block(0, 0, b, static_cast<PutAction>(5)); }},
  };
  for (const Case& c : cases) {
    // A text mode case leaves the console there, so the mode is set again before the picture is
    // painted.
    console.set_mode(GraphicsMode);
    paint_pattern();
    ImageBuffer buffer(c.capacity);
    c.prepare(buffer);
    // Taken after prepare, so that the size written there is not mistaken for a change made by the
    // call.
    const std::vector<uint8_t> buffer_before = bytes_of(buffer);
    const std::vector<uint8_t> screen_before = pixels();
    const int errors = console.error_count();
    c.call(console, buffer);
    EXPECT_EQ(console.error_count(), errors + 1) << c.what;
    EXPECT_EQ(console.last_error(), kInvalidCall) << c.what;
    EXPECT_EQ(bytes_of(buffer), buffer_before) << c.what;
    // The text mode cases changed the screen themselves by switching, so their pixels say nothing
    // about the grab or put.
    if (console.screen().mode() == GraphicsMode) {
      EXPECT_EQ(pixels(), screen_before) << c.what;
    }
  }
}

}  // namespace
}  // namespace verdanis::testing
