// Reading command texts.
#include "console/command_reader.hpp"

#include <cmath>
#include <string>
#include <variant>

#include "console/errors.hpp"

namespace verdanis {

namespace {

constexpr int kMostDigits = 4;
constexpr size_t kReferenceBytes = 3;  // type byte, locator low, locator high
constexpr uint8_t kFirstBadType = 9;

}  // namespace

void CommandReader::skip_blanks() {
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
    ++pos_;
}

bool CommandReader::at_end() {
  skip_blanks();
  return pos_ >= bytes_.size();
}

int CommandReader::peek() {
  if (at_end()) return kEnd;
  const auto c = static_cast<unsigned char>(bytes_[pos_]);
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

int CommandReader::take() {
  const int c = peek();
  if (c != kEnd) ++pos_;
  return c;
}

bool CommandReader::take_if(int c) {
  if (peek() != c) return false;
  ++pos_;
  return true;
}

bool CommandReader::sign_follows() {
  const int c = peek();
  return c == '+' || c == '-';
}

std::optional<int> CommandReader::number() {
  int sign = 1;
  const bool has_sign = sign_follows();
  if (has_sign) sign = take() == '-' ? -1 : 1;
  int value = 0;
  if (take_if('=')) {
    value = referenced_number();
  } else if (is_digit(peek())) {
    value = digits();
  } else if (has_sign) {
    throw CommandError{kInvalidCall};  // a sign with no number after it
  } else {
    return std::nullopt;
  }
  take_if(';');
  return sign * value;
}

int CommandReader::required_number() {
  const std::optional<int> n = number();
  if (!n) throw CommandError{kInvalidCall};
  return *n;
}

int CommandReader::digits() {
  int value = 0;
  for (int count = 1; is_digit(peek()); ++count) {
    value = value * 10 + (take() - '0');
    if (count > kMostDigits && !at_end()) throw CommandError{kInvalidCall};
  }
  return value;
}

Reference CommandReader::reference() {
  if (rules_.blanks_before_reference) skip_blanks();
  // The three bytes are taken as they are: a locator byte may look like a blank or a letter.
  if (bytes_.size() - pos_ < kReferenceBytes) throw CommandError{kInvalidCall};
  const auto type = static_cast<uint8_t>(bytes_[pos_]);
  const auto locator = static_cast<uint16_t>(static_cast<uint8_t>(bytes_[pos_ + 1]) |
                                             static_cast<uint8_t>(bytes_[pos_ + 2]) << 8);
  pos_ += kReferenceBytes;
  const VarRef* var = type < kFirstBadType ? vars_->var(locator) : nullptr;
  if (var == nullptr) throw CommandError{kInvalidCall};
  return {type, *var};
}

// A real is rounded to the nearest integer, halves to even, and used as a 16-bit number; one
// that does not fit is refused rather than wrapped into something the text never asked for.
int CommandReader::referenced_number() {
  const Reference ref = reference();
  if (ref.written_type != ref.var.type_byte()) throw CommandError{kInvalidCall};
  const VarRef::Target& target = ref.var.target();
  if (const auto* i = std::get_if<const int16_t*>(&target)) return **i;
  double real = 0;
  if (const auto* f = std::get_if<const float*>(&target)) {
    real = **f;
  } else if (const auto* d = std::get_if<const double*>(&target)) {
    real = **d;
  } else {
    throw CommandError{rules_.text_as_number};
  }
  const double rounded = std::nearbyint(real);
  if (!(rounded >= INT16_MIN && rounded <= INT16_MAX)) throw CommandError{rules_.real_too_big};
  return static_cast<int>(rounded);
}

}  // namespace verdanis
