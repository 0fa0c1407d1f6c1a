// Copying rectangles between the graphics screen and image blocks.
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

#include "console/console.hpp"
#include "console/image_block_format.hpp"
#include "console/primitive_rules.hpp"

namespace verdanis {

namespace {

namespace block = image_block;

bool known_action(PutAction action) {
  const int code = static_cast<int>(action);
  return code >= static_cast<int>(PutAction::Or) && code <= static_cast<int>(PutAction::Xor);
}

// The screen keeps one byte a pixel (0 or 1), the block one bit, bit 7 leftmost. Eight pixels
// are moved at a time as one 64-bit word whose lowest byte is the leftmost pixel.
static_assert(std::endian::native == std::endian::little);
constexpr uint64_t kOnes = 0x0101010101010101ULL;

constexpr std::array<uint64_t, 256> make_spread() {
  std::array<uint64_t, 256> table{};
  for (int b = 0; b < 256; ++b) {
    for (int k = 0; k < 8; ++k)
      table[b] |= static_cast<uint64_t>((b >> (7 - k)) & 1) << (8 * k);
  }
  return table;
}
constexpr std::array<uint64_t, 256> kSpread = make_spread();

uint64_t load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void store8(uint8_t* p, uint64_t v) {
  std::memcpy(p, &v, sizeof v);
}
// Eight pixels of 0 or 1 packed into one byte, the first pixel in bit 7.
uint8_t pack8(uint64_t pixels) {
  return static_cast<uint8_t>((pixels * 0x8040201008040201ULL) >> 56);
}

// The screen rectangle that a block of `shape` covers when its top-left pixel is at `at`.
PixelRect block_area(Point at, block::Shape shape) {
  return {at.x, at.y, at.x + static_cast<int>(shape.width) - 1,
          at.y + static_cast<int>(shape.height) - 1};
}

// Combines the block's rows into the screen from `at`, which with the whole block must lie on
// the screen, the block's bytes all present. `combine` works on words of eight pixels. Returns
// whether a pixel changed.
template <typename Combine>
bool combine_rows(platform::Frame& frame, std::span<const uint8_t> bytes, block::Shape shape,
                  Point at, Combine combine) {
  assert(!shape.empty() && shape.bytes() <= bytes.size());
  assert(kWholeScreen.contains(block_area(at, shape)));
  const size_t stride = block::row_bytes(shape.width);
  const size_t whole_bytes = shape.width / 8;
  uint64_t changed = 0;
  for (size_t row = 0; row < shape.height; ++row) {
    const uint8_t* source = bytes.data() + block::kHeaderBytes + row * stride;
    uint8_t* target = &frame.pixel(at.x, at.y + static_cast<int>(row));
    for (size_t j = 0; j < whole_bytes; ++j, target += 8) {
      const uint64_t old = load8(target);
      const uint64_t result = combine(old, kSpread[source[j]]);
      changed |= result ^ old;
      store8(target, result);
    }
    if (shape.width % 8 == 0) continue;
    // The last pixels of the row one at a time: the padding bits are not used.
    const uint64_t tail = kSpread[source[whole_bytes]];
    for (size_t i = 0; i < shape.width % 8; ++i) {
      const uint64_t old = target[i];
      const uint64_t result = combine(old, (tail >> (8 * i)) & 1) & 1;
      changed |= result ^ old;
      target[i] = static_cast<uint8_t>(result);
    }
  }
  return changed != 0;
}

bool put_rows(platform::Frame& frame, std::span<const uint8_t> bytes, block::Shape shape, Point at,
              PutAction action) {
  switch (action) {
    case PutAction::Or:
      return combine_rows(frame, bytes, shape, at, [](uint64_t s, uint64_t b) { return s | b; });
    case PutAction::And:
      return combine_rows(frame, bytes, shape, at, [](uint64_t s, uint64_t b) { return s & b; });
    case PutAction::InvertedCopy:
      return combine_rows(frame, bytes, shape, at, [](uint64_t, uint64_t b) { return b ^ kOnes; });
    case PutAction::Copy:
      return combine_rows(frame, bytes, shape, at, [](uint64_t, uint64_t b) { return b; });
    case PutAction::Xor:
      return combine_rows(frame, bytes, shape, at, [](uint64_t s, uint64_t b) { return s ^ b; });
  }
  return false;
}

}  // namespace

void Console::grab_block(Coord x1, Coord y1, Coord x2, Coord y2, ImageBuffer& buffer) {
  operation([&] {
    GraphicsState& g = screen_.graphics;
    if (!graphics_call_ok({x1, y1, x2, y2})) return;
    const Point first = g.absolute(x1, y1);
    const Point second = g.absolute(x2, y2);
    const PixelRect area = PixelRect{first.x, first.y, second.x, second.y}.normalised();
    const block::Shape shape{static_cast<size_t>(area.width()), static_cast<size_t>(area.height())};
    // Only the screen's own pixels can be copied, and a block that does not fit its buffer is
    // not stored at all, so the buffer keeps its previous block whole.
    if (!kWholeScreen.contains(area) || shape.bytes() > buffer.capacity()) {
      raise(kInvalidCall);
      return;
    }

    std::span<uint8_t> bytes = buffer.bytes();
    block::write_u16(bytes, 0, static_cast<uint16_t>(shape.width));
    block::write_u16(bytes, 2, static_cast<uint16_t>(shape.height));
    const size_t stride = block::row_bytes(shape.width);
    for (size_t row = 0; row < shape.height; ++row) {
      uint8_t* target = bytes.data() + block::kHeaderBytes + row * stride;
      const uint8_t* source = &screen_.frame.pixel(area.x1, area.y1 + static_cast<int>(row));
      for (size_t j = 0; j < shape.width / 8; ++j, source += 8)
        target[j] = pack8(load8(source));
      if (shape.width % 8 != 0) {  // the last byte's padding bits stay 0
        uint8_t byte = 0;
        for (size_t i = 0; i < shape.width % 8; ++i)
          byte |= static_cast<uint8_t>((source[i] != 0) << (7 - i));
        target[stride - 1] = byte;
      }
    }
    place_pen(g, first);
    place_pen(g, second);
  });
}

void Console::put_block(Coord x, Coord y, const ImageBuffer& buffer, PutAction action) {
  operation([&] {
    GraphicsState& g = screen_.graphics;
    if (!known_action(action)) {
      raise(kInvalidCall);
      return;
    }
    if (!graphics_call_ok({x, y})) return;
    // The corner becomes the pen before the block is looked at: a put refused below moves it
    // all the same.
    const Point at = g.absolute(x, y);
    place_pen(g, at);
    const std::span<const uint8_t> bytes = buffer.bytes();
    const std::optional<block::Shape> shape = block::read_shape(bytes);
    // An empty buffer, or one whose size fields claim more rows than it holds (a damaged file
    // that loaded), has nothing that can be drawn; nor has a block that does not lie wholly
    // inside the viewport.
    if (!shape || shape->empty() || shape->bytes() > bytes.size() ||
        !g.viewport.contains(block_area(at, *shape))) {
      raise(kInvalidCall);
      return;
    }

    if (put_rows(screen_.frame, bytes, *shape, at, action)) screen_.touched();
  });
}

}  // namespace verdanis
