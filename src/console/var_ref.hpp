// Command texts (figure strings and tune strings) that refer to variables of their caller.
//
// A reference is written into the text as "=" is followed by three bytes: a type byte
// (2 int16, 3 string, 4 float, 8 double) and a 16-bit locator, here the index of the
// variable in the text's own table. The interpreter reads the variable when it gets there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace verdanis {

class VarRef {
 public:
  using Target = std::variant<const int16_t*, const std::string*, const float*, const double*>;
  VarRef(const int16_t& v) : target_(&v) {}      // NOLINT: implicit on purpose
  VarRef(const std::string& v) : target_(&v) {}  // NOLINT
  VarRef(const float& v) : target_(&v) {}        // NOLINT
  VarRef(const double& v) : target_(&v) {}       // NOLINT

  uint8_t type_byte() const {
    static constexpr uint8_t kTypes[] = {2, 3, 4, 8};
    return kTypes[target_.index()];
  }
  const Target& target() const { return target_; }

 private:
  Target target_;
};

// A command text with its variable table. Build it from pieces:
//   CommandText("TA=", VarRef(angle), "bu21u1")
// Each VarRef piece becomes the 3-byte reference at that point of the text; the "=" that
// introduces it belongs to the text before.
class CommandText {
 public:
  CommandText() = default;
  CommandText(std::string_view text) : bytes_(text) {}  // NOLINT: plain texts convert
  CommandText(const char* text) : bytes_(text) {}       // NOLINT
  template <typename... Pieces>
  requires(sizeof...(Pieces) >= 2) explicit CommandText(const Pieces&... pieces) {
    (append(pieces), ...);
  }

  const std::string& bytes() const { return bytes_; }
  const std::vector<VarRef>& vars() const { return vars_; }
  // The variable that a locator read from the text designates, or nullptr.
  const VarRef* var(uint16_t locator) const {
    return locator < vars_.size() ? &vars_[locator] : nullptr;
  }

  CommandText& append(std::string_view text) {
    bytes_.append(text);
    return *this;
  }
  CommandText& append(const char* text) { return append(std::string_view(text)); }
  CommandText& append(const std::string& text) { return append(std::string_view(text)); }
  CommandText& append(const VarRef& ref) {
    const auto locator = static_cast<uint16_t>(vars_.size());
    vars_.push_back(ref);
    bytes_.push_back(static_cast<char>(ref.type_byte()));
    bytes_.push_back(static_cast<char>(locator & 0xFF));
    bytes_.push_back(static_cast<char>(locator >> 8));
    return *this;
  }

 private:
  std::string bytes_;
  std::vector<VarRef> vars_;
};

}  // namespace verdanis
