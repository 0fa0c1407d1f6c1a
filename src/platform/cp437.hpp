// Code page 437, the character set of every text the program shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace verdanis::platform {

// The Unicode character that code page 437 shows for `code` (codes 0-31 and 127 as their
// glyphs: ☺ ► ↕ ↑ ↓ → ← ⌂ …; 0 and 255 as a space and a no-break space).
char32_t cp437_to_unicode(uint8_t code);
// The code of a Unicode character, if code page 437 has it.
std::optional<uint8_t> unicode_to_cp437(char32_t c);

std::string cp437_to_utf8(std::string_view text);

}  // namespace verdanis::platform
