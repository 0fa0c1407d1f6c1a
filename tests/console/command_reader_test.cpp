/*
 * Checks how CommandReader reads one number, written as digits or given by a VarRef, with a single
 * table of cases. Each case gets a new reader and ends either in a value and the character left
 * after it, or in a CommandError whose number is compared.
 */
#include "console/command_reader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/errors.hpp"

namespace verdanis {
namespace {

// Negated it gives 32768, which no int16_t holds but the reader is expected to return.
const int16_t kLowest = -32768;
const double kJustTooBig = 32767.5;  // rounds to 32768
// Rounds to -32768, the last value still in range.
const double kLowestReal = -32768.4;
const double kTwoAndAHalf = 2.5;  // rounds to 2
// Overflows even after a minus sign, though -32768 would fit: the range is checked before the sign
// is applied.
const double kTopAsReal = 32768.0;
const std::string kWord = "UP";

// One number read from a text, with blanks allowed before a reference or not: its value or
// the failure, and the character left after it.
TEST(CommandReaderTest, ReadsNumbersAndReferences) {
  struct Case {
    const char* name;
    CommandText text;
    bool blanks_before_reference;
    std::optional<int> value;
    // 0 when no error is expected; otherwise value and next are not compared.
    int error;
    int next;
  };
  const std::vector<Case> cases = {
      {"sign and blanks inside, ; taken, comma left", "- 1\t2 ; ,", false, -12, 0, ','},
      {"no number", "X", false, std::nullopt, 0, 'X'},
      {"lowest int, then its sign", CommandText("-=", VarRef(kLowest), "U"), false, 32768, 0, 'U'},
      {"sign after the rounding", CommandText("-=", VarRef(kTopAsReal), ""), false, std::nullopt,
       kOverflow, 0},
      {"real rounding past 16 bits", CommandText("=", VarRef(kJustTooBig), ""), false, std::nullopt,
       kOverflow, 0},
      {"lowest real", CommandText("=", VarRef(kLowestReal), ";D"), false, -32768, 0, 'D'},
      {"halves to even", CommandText("=", VarRef(kTwoAndAHalf), ""), false, 2, 0,
       CommandReader::kEnd},
      {"text as a number", CommandText("=", VarRef(kWord), ""), false, std::nullopt, kTypeMismatch,
       0},
      {"blank before a reference refused", CommandText("= ", VarRef(kLowest), ""), false,
       std::nullopt, kInvalidCall, 0},
      {"blank before a reference skipped", CommandText("= ", VarRef(kLowest), ""), true, -32768, 0,
       CommandReader::kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandReader in(c.text.bytes(), c.text,
                     ReferenceRules{kOverflow, kTypeMismatch, c.blanks_before_reference});
    try {
      EXPECT_EQ(in.number(), c.value);
      // Reached only when nothing was thrown, so a case that expects an error fails here.
      EXPECT_EQ(c.error, 0);
      EXPECT_EQ(in.peek(), c.next);
    } catch (const CommandError& e) {
      EXPECT_EQ(e.number, c.error);
    }
  }
}

}  // namespace
}  // namespace verdanis
