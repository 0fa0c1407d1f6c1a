#include "file_kind.hpp"

#include <string_view>

#include "console/picture_file_format.hpp"
#include "i18n/messages.hpp"

namespace des {

using verdanis::formatted;
using verdanis::tr;

namespace {

bool starts_with(const std::vector<uint8_t>& bytes, std::string_view signature) {
  if (bytes.size() < signature.size()) return false;
  for (size_t i = 0; i < signature.size(); ++i)
    if (bytes[i] != static_cast<uint8_t>(signature[i])) return false;
  return true;
}

uint32_t big_endian_u32(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 |
         bytes[at + 3];
}

// Printable UTF-8 with tabs and line ends, as in a text file; a picture file's first byte,
// 0xFD, never appears in UTF-8.
bool is_text(const std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    const uint8_t b = bytes[i];
    size_t length = 1;
    if (b >= 0xF0 && b <= 0xF4) {
      length = 4;
    } else if (b >= 0xE0) {
      length = 3;
    } else if (b >= 0xC2 && b < 0xE0) {
      length = 2;
    } else if (b >= 0x80 || (b < 0x20 && b != '\t' && b != '\n' && b != '\r')) {
      return false;
    }
    if (b >= 0xF5) return false;
    if (i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::optional<FileKind> other_file_kind(const std::vector<uint8_t>& bytes) {
  if (bytes.empty() || bytes[0] == verdanis::picture_file::kMarker) return std::nullopt;
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) {
    if (bytes.size() >= 24 && starts_with({bytes.begin() + 12, bytes.begin() + 16}, "IHDR")) {
      return FileKind{true, formatted(tr("a PNG picture of %u × %u pixels"),
                                      big_endian_u32(bytes, 16), big_endian_u32(bytes, 20))};
    }
    return FileKind{true, tr("a PNG picture")};
  }
  if (starts_with(bytes, "\xFF\xD8\xFF")) return FileKind{false, tr("a JPEG picture")};
  if (starts_with(bytes, "GIF87a") || starts_with(bytes, "GIF89a"))
    return FileKind{false, tr("a GIF picture")};
  if (starts_with(bytes, "BM") && bytes.size() >= 26) return FileKind{false, tr("a BMP picture")};
  if (starts_with(bytes, "%PDF")) return FileKind{false, tr("a PDF document")};
  if (starts_with(bytes, "PK\x03\x04"))
    return FileKind{false, tr("a ZIP archive (or a document made of one)")};
  if (is_text(bytes)) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.find("<svg") != std::string_view::npos) return FileKind{false, tr("an SVG drawing")};
    return FileKind{false, tr("a text file")};
  }
  return std::nullopt;
}

}  // namespace des
