// The commands of the des tool. Each prints what it did or why it could not, and returns the
// exit status.
#pragma once

#include <cstdio>
#include <string>

#include "fitted_drawing.hpp"
#include "one_bit_picture.hpp"

namespace des {

enum ExitStatus : int { kDone = 0, kBadFile = 1, kBadUsage = 2 };

// One line of a command's report, on the standard output.
inline void print_line(const std::string& line) {
  std::printf("%s\n", line.c_str());
}

// A paragraph of a command's report, broken into lines that fit a terminal.
void print_paragraph(const std::string& text);
// A refusal on the standard error, after the tool's name, broken likewise.
void print_refusal(const std::string& text);

struct EncodeOptions {
  Conversion conversion;
  bool aspect = false;  // the PNG is drawn at the screen's proportions, 2.4 times as tall
};

struct ReplaceOptions {
  Fitting fitting = Fitting::Whole;
  bool dither = false;  // dots for the shades even when the drawing has few
};

// Why a PNG could not be read: what the file is, when it is something else.
std::string unreadable_png(const std::string& png_path, const std::string& reason);

int run_list();
int run_replace(const std::string& name, const std::string& png_path,
                const ReplaceOptions& options);
// Takes the teacher's own copy of `name` away; with "" every one of them.
int run_restore(const std::string& name);
int run_info(const std::string& path);
int run_decode(const std::string& path, const std::string& png_path, bool aspect);
int run_encode(const std::string& png_path, const std::string& path, const EncodeOptions& options);

}  // namespace des
