/*
 * Recognises common formats by their first bytes, so that the user can be told what a wrong file
 * is. The signatures are tested before the text test, since a file such as a PDF may be printable
 * throughout. A file that matches nothing gives no kind and is left to the caller to examine, as
 * is an empty one or one that begins with the marker.
 */
#include "file_kind.hpp"

#include <string_view>

#include "console/picture_file_format.hpp"
#include "i18n/messages.hpp"
#include "platform/utf8.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

namespace {

// Reads four bytes from `at`, so at + 3 must lie inside `bytes`; 00 00 01 2C gives 300.
uint32_t big_endian_u32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// Printable UTF-8 with tabs and line ends, as in a text file; a picture file's first byte,
// 0xFD, never appears in UTF-8.
bool is_text(std::string_view bytes) {
  // next_code_point() moves `i` on, which is why the loop has no step of its own.
  for (size_t i = 0; i < bytes.size();) {
    const std::optional<char32_t> c = verdanis::platform::next_code_point(bytes, i);
    if (!c || (*c < 0x20 && *c != '\t' && *c != '\n' && *c != '\r')) return false;
  }
  return true;
}

}  // namespace

std::optional<FileKind> other_file_kind(const std::vector<uint8_t>& bytes) {
  if (bytes.empty() || bytes[0] == verdanis::picture_file::kMarker) return std::nullopt;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\x89PNG\r\n\x1a\n")) {
    // After the 8-byte signature come a 4-byte length and the type IHDR at 12, then the width at
    // 16 and the height at 20, so 24 bytes are needed to read both.
    if (text.size() >= 24 && text.substr(12, 4) == "IHDR") {
      return FileKind{true, formatted(tr("a PNG picture of %u × %u pixels"),
                                      big_endian_u32(bytes, 16), big_endian_u32(bytes, 20))};
    }
    return FileKind{true, tr("a PNG picture")};
  }
  if (text.starts_with("\xFF\xD8\xFF")) return FileKind{false, tr("a JPEG picture")};
  if (text.starts_with("GIF87a") || text.starts_with("GIF89a"))
    return FileKind{false, tr("a GIF picture")};
  if (text.starts_with("BM") && bytes.size() >= 26) return FileKind{false, tr("a BMP picture")};
  if (text.starts_with("%PDF")) return FileKind{false, tr("a PDF document")};
  if (text.starts_with("PK\x03\x04"))
    return FileKind{false, tr("a ZIP archive (or a document made of one)")};
  if (is_text(text)) {
    if (text.find("<svg") != std::string_view::npos) return FileKind{false, tr("an SVG drawing")};
    return FileKind{false, tr("a text file")};
  }
  return std::nullopt;
}

}  // namespace des
