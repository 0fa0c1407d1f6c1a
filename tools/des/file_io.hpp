// Whole-file reads and writes with a plain-words reason on failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace des {

// Pictures files are small; anything larger than this is not one and is not read in full.
inline constexpr size_t kMaxReadBytes = 1 << 20;

bool read_file(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
// Writes a new file in full or, on failure, leaves none behind.
bool write_file(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace des
