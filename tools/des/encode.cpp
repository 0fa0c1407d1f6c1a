#include <cstdio>

#include "commands.hpp"
#include "console/image_block_format.hpp"
#include "console/picture_file_format.hpp"
#include "file_io.hpp"
#include "platform/host/png_read.hpp"
#include "program_catalogue.hpp"

namespace des {

namespace {

// Why a picture of this size cannot be a picture file of the program, in plain words.
std::vector<std::string> size_problems(int width, int height, size_t bytes) {
  std::vector<std::string> problems;
  using verdanis::kScreenHeight;
  using verdanis::kScreenWidth;
  if (width > kScreenWidth || height > kScreenHeight) {
    problems.push_back("it is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, but the screen is only " + std::to_string(kScreenWidth) + " x " +
                       std::to_string(kScreenHeight));
  }
  if (bytes > largest_buffer()) {
    problems.push_back("as a picture file it would take " + std::to_string(bytes) +
                       " bytes, but the largest buffer of the program holds " +
                       std::to_string(largest_buffer()) +
                       " (for example 201 x 200 takes 5204 and 400 x 200 takes 10004)");
  }
  return problems;
}

}  // namespace

int run_encode(const std::string& png_path, const std::string& path, Conversion conversion) {
  const verdanis::platform::PngRead png = verdanis::platform::read_png(png_path);
  if (!png.ok) {
    std::fprintf(stderr, "des: cannot read %s as a PNG picture: %s\n", png_path.c_str(),
                 png.error.c_str());
    return kBadFile;
  }
  const int width = png.image.width;
  const int height = png.image.height;
  const size_t bytes = verdanis::image_block::block_bytes(width, height);
  std::vector<std::string> problems = size_problems(width, height, bytes);
  std::optional<std::string> warning;
  const CataloguedPicture* p = find_catalogued_picture(path);
  if (p != nullptr && problems.empty()) {
    FitCheck fit = check_fit(*p, width, height, bytes);
    for (std::string& problem : fit.problems)
      problems.push_back("as " + std::string(p->role) + ", " + problem);
    warning = fit.warning;
  }
  if (!problems.empty()) {
    std::fprintf(stderr, "des: %s cannot become %s:\n", png_path.c_str(), path.c_str());
    for (const std::string& problem : problems)
      std::fprintf(stderr, "  %s.\n", problem.c_str());
    std::fprintf(stderr, "Make the picture smaller and try again. Nothing was written.\n");
    return kBadFile;
  }

  const std::vector<uint8_t> block = to_block(to_one_bit(png.image, conversion));
  std::string error;
  if (!write_file(path, verdanis::picture_file::make_file(block), error)) {
    std::fprintf(stderr, "des: %s\n", error.c_str());
    return kBadFile;
  }
  std::printf("Wrote %s: %d x %d pixels, %zu bytes of picture.\n", path.c_str(), width, height,
              bytes);
  if (p != nullptr) {
    std::printf("As %s, it will be shown at (%d,%d).\n", std::string(p->role).c_str(), p->x, p->y);
  }
  if (warning) std::printf("Warning: %s.\n", warning->c_str());
  return kDone;
}

}  // namespace des
