// The commands of the des tool. Each prints what it did or why it could not, and returns the
// exit status.
#pragma once

#include <cstdio>
#include <string>

#include "one_bit_picture.hpp"

namespace des {

enum ExitStatus : int { kDone = 0, kBadFile = 1, kBadUsage = 2 };

// One line of a command's report, on the standard output.
inline void print_line(const std::string& line) {
  std::printf("%s\n", line.c_str());
}

struct EncodeOptions {
  Conversion conversion;
  bool aspect = false;  // the PNG is drawn at the screen's proportions, 2.4 times as tall
};

int run_info(const std::string& path);
int run_decode(const std::string& path, const std::string& png_path, bool aspect);
int run_encode(const std::string& png_path, const std::string& path, const EncodeOptions& options);

}  // namespace des
