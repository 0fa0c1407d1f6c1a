// The 8 x 8 font as the screens rely on it: blank and solid cells, lines that join from cell
// to cell, and letters that stay distinct, apart and on a common baseline.
#include "platform/font.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace verdanis::platform {
namespace {

// Bit 7 of the result is row 0, so that a column reads like a row.
int column(const Glyph& g, int x) {
  int bits = 0;
  for (int y = 0; y < 8; ++y)
    bits = bits << 1 | ((g[y] >> (7 - x)) & 1);
  return bits;
}

bool blank(const Glyph& g) {
  for (uint8_t row : g) {
    if (row != 0) return false;
  }
  return true;
}

// Whether the pixels of `doubled` lie on both sides of those of `single`, and none on them.
bool flanks(int doubled, int single) {
  const auto lit = [](int bits, int i) { return (bits >> (7 - i)) & 1; };
  int first = 8, last = -1;
  for (int i = 0; i < 8; ++i) {
    if (lit(single, i)) {
      if (first == 8) first = i;
      last = i;
    }
  }
  bool before = false, after = false;
  for (int i = 0; i < 8; ++i) {
    if (!lit(doubled, i)) continue;
    if (i >= first && i <= last) return false;
    (i < first ? before : after) = true;
  }
  return before && after;
}

std::string picture(const Glyph& g) {
  std::string out;
  for (uint8_t row : g) {
    for (int x = 0; x < 8; ++x)
      out += (row >> (7 - x)) & 1 ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(Font, BlankAndBlockCellsAreExact) {
  constexpr uint8_t F = 0xFF;
  const struct {
    uint8_t code;
    Glyph rows;
  } kCases[] = {
      {0, {}},
      {32, {}},
      {255, {}},
      {219, {F, F, F, F, F, F, F, F}},                          // full block
      {223, {F, F, F, F, 0, 0, 0, 0}},                          // upper half
      {220, {0, 0, 0, 0, F, F, F, F}},                          // lower half
      {221, {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0}},  // left half
      {222, {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},  // right half
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(picture(glyph(c.code)), picture(c.rows)) << "code " << int{c.code};
  }
}

// Each arm of a line-drawing character: 0 none, 1 single line, 2 double line.
struct Arms {
  uint8_t code;
  int up, down, left, right;
};

constexpr Arms kLineDrawing[] = {
    {179, 1, 1, 0, 0}, {180, 1, 1, 1, 0}, {181, 1, 1, 2, 0}, {182, 2, 2, 1, 0}, {183, 0, 2, 1, 0},
    {184, 0, 1, 2, 0}, {185, 2, 2, 2, 0}, {186, 2, 2, 0, 0}, {187, 0, 2, 2, 0}, {188, 2, 0, 2, 0},
    {189, 2, 0, 1, 0}, {190, 1, 0, 2, 0}, {191, 0, 1, 1, 0}, {192, 1, 0, 0, 1}, {193, 1, 0, 1, 1},
    {194, 0, 1, 1, 1}, {195, 1, 1, 0, 1}, {196, 0, 0, 1, 1}, {197, 1, 1, 1, 1}, {198, 1, 1, 0, 2},
    {199, 2, 2, 0, 1}, {200, 2, 0, 0, 2}, {201, 0, 2, 0, 2}, {202, 2, 0, 2, 2}, {203, 0, 2, 2, 2},
    {204, 2, 2, 0, 2}, {205, 0, 0, 2, 2}, {206, 2, 2, 2, 2}, {207, 1, 0, 2, 2}, {208, 2, 0, 1, 1},
    {209, 0, 1, 2, 2}, {210, 0, 2, 1, 1}, {211, 2, 0, 0, 1}, {212, 1, 0, 0, 2}, {213, 0, 1, 0, 2},
    {214, 0, 2, 0, 1}, {215, 2, 2, 1, 1}, {216, 1, 1, 2, 2}, {217, 1, 0, 1, 0}, {218, 0, 1, 0, 1},
};

TEST(Font, PlainLinesCrossTheCellThroughItsMiddle) {
  const int single_v = glyph(179)[0];
  const int double_v = glyph(186)[0];
  const int single_h = column(glyph(196), 0);
  const int double_h = column(glyph(205), 0);
  // A plain line is the same all along, so it continues into the next cell.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(int{glyph(179)[i]}, single_v) << "row " << i;
    EXPECT_EQ(int{glyph(186)[i]}, double_v) << "row " << i;
    EXPECT_EQ(column(glyph(196), i), single_h) << "column " << i;
    EXPECT_EQ(column(glyph(205), i), double_h) << "column " << i;
  }
  // Single lines run through the middle columns (3, 4) and rows (3, 4); the two strokes of a
  // double line lie on either side of the single one, so mixed junctions meet cleanly.
  EXPECT_NE(single_v, 0);
  EXPECT_EQ(single_v & ~0x18, 0);
  EXPECT_NE(single_h, 0);
  EXPECT_EQ(single_h & ~0x18, 0);
  EXPECT_TRUE(flanks(double_v, single_v)) << picture(glyph(186));
  EXPECT_TRUE(flanks(double_h, single_h)) << picture(glyph(205));
}

TEST(Font, LineDrawingJoinsItsNeighboursAtEveryEdge) {
  const int vertical[] = {0, glyph(179)[0], glyph(186)[0]};
  const int horizontal[] = {0, column(glyph(196), 0), column(glyph(205), 0)};
  for (const Arms& a : kLineDrawing) {
    const Glyph& g = glyph(a.code);
    SCOPED_TRACE("code " + std::to_string(a.code) + "\n" + picture(g));
    EXPECT_EQ(int{g[0]}, vertical[a.up]) << "top edge";
    EXPECT_EQ(int{g[7]}, vertical[a.down]) << "bottom edge";
    EXPECT_EQ(column(g, 0), horizontal[a.left]) << "left edge";
    EXPECT_EQ(column(g, 7), horizontal[a.right]) << "right edge";
  }
}

// The letters and signs that the program's texts use, beside printable ASCII.
constexpr uint8_t kFrenchLetters[] = {130, 138, 136, 133, 147, 151, 131, 135,
                                      140, 139, 137, 150, 129, 144, 148, 132};
constexpr uint8_t kSigns[] = {16, 18, 24, 25, 26, 27, 169, 248};

TEST(Font, TextCharactersAreDrawnAndTellApart) {
  std::vector<uint8_t> codes;
  for (int c = 33; c <= 126; ++c)
    codes.push_back(static_cast<uint8_t>(c));
  codes.insert(codes.end(), std::begin(kFrenchLetters), std::end(kFrenchLetters));
  codes.insert(codes.end(), std::begin(kSigns), std::end(kSigns));
  std::map<Glyph, int> first_with;
  for (uint8_t c : codes) {
    EXPECT_FALSE(blank(glyph(c))) << "code " << int{c};
    const auto [it, fresh] = first_with.emplace(glyph(c), c);
    EXPECT_TRUE(fresh) << "codes " << it->second << " and " << int{c} << " look the same";
  }
}

TEST(Font, AccentsLeaveTheBaseLetterUntouched) {
  // An accent above takes rows 0-1 of a small letter and a cedilla row 7; the rest of the
  // cell is the plain letter, so accented words keep the look of the others.
  const struct {
    uint8_t code;
    char base;
    bool below;
  } kCases[] = {{130, 'e', false}, {138, 'e', false}, {136, 'e', false}, {137, 'e', false},
                {133, 'a', false}, {131, 'a', false}, {132, 'a', false}, {147, 'o', false},
                {148, 'o', false}, {151, 'u', false}, {150, 'u', false}, {129, 'u', false},
                {140, 'i', false}, {139, 'i', false}, {135, 'c', true}};
  for (const auto& c : kCases) {
    const Glyph& accented = glyph(c.code);
    const Glyph& base = glyph(static_cast<uint8_t>(c.base));
    SCOPED_TRACE("code " + std::to_string(c.code) + "\n" + picture(accented));
    bool marked = false;
    for (int y = 0; y < 8; ++y) {
      const bool in_mark = c.below ? y == 7 : y <= 1;
      if (in_mark) {
        marked = marked || accented[y] != base[y];
      } else {
        EXPECT_EQ(int{accented[y]}, int{base[y]}) << "row " << y;
      }
    }
    EXPECT_TRUE(marked) << "no accent";
  }
}

TEST(Font, LettersStayApartAndShareABaseline) {
  std::vector<uint8_t> letters(std::begin(kFrenchLetters), std::end(kFrenchLetters));
  for (int c = '0'; c <= '9'; ++c)
    letters.push_back(static_cast<uint8_t>(c));
  for (int c = 'A'; c <= 'Z'; ++c)
    letters.push_back(static_cast<uint8_t>(c));
  for (int c = 'a'; c <= 'z'; ++c)
    letters.push_back(static_cast<uint8_t>(c));
  // The rightmost column is the gap between two letters.
  for (uint8_t c : letters)
    EXPECT_EQ(column(glyph(c), 7), 0) << "code " << int{c};
  // Only the descenders reach the bottom row.
  const std::string descenders = "gjpqy";
  for (char c = 'a'; c <= 'z'; ++c) {
    const bool descends = descenders.find(c) != std::string::npos;
    EXPECT_EQ(glyph(static_cast<uint8_t>(c))[7] != 0, descends) << c;
  }
}

}  // namespace
}  // namespace verdanis::platform
