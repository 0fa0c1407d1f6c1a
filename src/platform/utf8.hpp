// UTF-8, the encoding of the host's texts: typed text, scripts, text dumps of the screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace verdanis::platform {

void append_utf8(std::string& out, char32_t c);

// Decodes the sequence at `i` and moves `i` past it. A malformed byte (a stray continuation,
// a sequence cut short, an overlong form, a surrogate or a value beyond U+10FFFF) gives
// nothing and moves `i` by that one byte.
std::optional<char32_t> next_code_point(std::string_view s, size_t& i);

}  // namespace verdanis::platform
