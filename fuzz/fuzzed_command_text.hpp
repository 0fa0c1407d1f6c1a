// Turns fuzz bytes into a command text (a figure or a tune string) with variables of every
// type the languages read: the first bytes give their values, the rest the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "console/var_ref.hpp"

namespace verdanis::fuzz {

struct FuzzedVariables {
  int16_t whole = 0;
  float real = 0;
  double wide = 0;
  std::string text;  // a string variable: a nested figure or tune
};

// In the text part, byte 0x01 then a byte k put in a well-formed reference to variable k % 4
// (whole, text, real, wide); any other byte is taken as it is, so a raw "=" with bytes after
// it still reaches the reader's checks. A byte 0x02 ends the string variable's part.
inline CommandText fuzzed_command_text(const uint8_t* data, size_t size, FuzzedVariables& vars) {
  auto take = [&](void* to, size_t n) {
    const size_t got = n < size ? n : size;
    std::memcpy(to, data, got);
    data += got;
    size -= got;
  };
  take(&vars.whole, sizeof vars.whole);
  take(&vars.real, sizeof vars.real);
  take(&vars.wide, sizeof vars.wide);
  const void* split = std::memchr(data, 0x02, size);
  const size_t text_size =
      split ? static_cast<size_t>(static_cast<const uint8_t*>(split) - data) : 0;
  vars.text.assign(reinterpret_cast<const char*>(data), text_size);
  if (split) {
    data += text_size + 1;
    size -= text_size + 1;
  }
  CommandText text;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0x01 && i + 1 < size) {
      switch (data[++i] % 4) {
        case 0:
          text.append(VarRef(vars.whole));
          break;
        case 1:
          text.append(VarRef(vars.text));
          break;
        case 2:
          text.append(VarRef(vars.real));
          break;
        default:
          text.append(VarRef(vars.wide));
          break;
      }
    } else {
      text.append(std::string(1, static_cast<char>(data[i])));
    }
  }
  return text;
}

}  // namespace verdanis::fuzz
