// Reading figure strings.
#include "console/figure_reader.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

#include "console/errors.hpp"

namespace verdanis::figure {

namespace {

constexpr int kMostDigits = 4;
constexpr size_t kReferenceBytes = 3;  // type byte, locator low, locator high

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// A real taken from a variable: rounded to the nearest integer, halves to even, and used as a
// 16-bit number; one that does not fit is refused rather than wrapped.
int real_as_16_bits(double v) {
  const double rounded = std::nearbyint(v);
  if (!(rounded >= -32768 && rounded <= 32767)) throw FigureError{kOverflow};
  return static_cast<int>(rounded);
}

}  // namespace

void FigureReader::skip_blanks() {
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
    ++pos_;
}

bool FigureReader::at_end() {
  skip_blanks();
  return pos_ >= bytes_.size();
}

char FigureReader::take() {
  skip_blanks();
  const char c = bytes_[pos_++];
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool FigureReader::take_if(char c) {
  skip_blanks();
  if (pos_ >= bytes_.size() || bytes_[pos_] != c) return false;
  ++pos_;
  return true;
}

bool FigureReader::sign_follows() {
  skip_blanks();
  return pos_ < bytes_.size() && (bytes_[pos_] == '+' || bytes_[pos_] == '-');
}

std::optional<int> FigureReader::number() {
  skip_blanks();
  if (pos_ >= bytes_.size()) return std::nullopt;
  int sign = 1;
  const bool has_sign = sign_follows();
  if (has_sign) {
    sign = bytes_[pos_] == '-' ? -1 : 1;
    ++pos_;
    skip_blanks();
  }
  int value = 0;
  if (pos_ < bytes_.size() && bytes_[pos_] == '=') {
    ++pos_;
    value = reference();
  } else if (pos_ < bytes_.size() && is_digit(bytes_[pos_])) {
    value = digits();
  } else if (has_sign) {
    throw FigureError{kInvalidCall};  // a sign with no number after it
  } else {
    return std::nullopt;
  }
  take_if(';');
  return sign * value;
}

int FigureReader::required_number() {
  const std::optional<int> n = number();
  if (!n) throw FigureError{kInvalidCall};
  return *n;
}

int FigureReader::digits() {
  int value = 0;
  for (int count = 0; pos_ < bytes_.size() && is_digit(bytes_[pos_]); ++count) {
    value = value * 10 + (bytes_[pos_++] - '0');
    skip_blanks();
    if (count == kMostDigits && pos_ < bytes_.size()) throw FigureError{kInvalidCall};
  }
  return value;
}

int FigureReader::reference() {
  // The three bytes are taken as they are: a locator byte may look like a blank or a letter.
  if (bytes_.size() - pos_ < kReferenceBytes) throw FigureError{kInvalidCall};
  const auto type = static_cast<uint8_t>(bytes_[pos_]);
  const auto locator = static_cast<uint16_t>(static_cast<uint8_t>(bytes_[pos_ + 1]) |
                                             static_cast<uint8_t>(bytes_[pos_ + 2]) << 8);
  pos_ += kReferenceBytes;
  const VarRef* var = text_.var(locator);
  if (var == nullptr || var->type_byte() != type) throw FigureError{kInvalidCall};
  const VarRef::Target& target = var->target();
  if (const auto* i = std::get_if<const int16_t*>(&target)) return **i;
  if (const auto* f = std::get_if<const float*>(&target)) return real_as_16_bits(**f);
  if (const auto* d = std::get_if<const double*>(&target)) return real_as_16_bits(**d);
  throw FigureError{kInvalidCall};  // a text is not a number
}

}  // namespace verdanis::figure
