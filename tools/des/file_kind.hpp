// What a file is when it is not a picture file of the program, told from its first bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace des {

struct FileKind {
  bool png = false;
  std::string
      text;  // "a PNG picture of 300 × 300 pixels", "a text file", ... in the user's language
};
// Nothing when the file may be a picture file of the program.
std::optional<FileKind> other_file_kind(const std::vector<uint8_t>& bytes);

}  // namespace des
