#include <cstdio>

#include "commands.hpp"
#include "file_io.hpp"
#include "picture_report.hpp"
#include "platform/host/png_write.hpp"

namespace des {

int run_decode(const std::string& path, const std::string& png_path, bool aspect) {
  std::vector<uint8_t> file;
  std::string error;
  if (!read_file(path, file, error)) {
    std::fprintf(stderr, "des: %s\n", error.c_str());
    return kBadFile;
  }
  const PictureReport r = examine_picture_file(file);
  if (!r.block_complete) {
    std::fprintf(stderr, "des: %s holds no complete picture:\n", path.c_str());
    for (const std::string& problem : r.problems)
      std::fprintf(stderr, "  %s\n", problem.c_str());
    std::fprintf(stderr, "Run 'des info %s' for the details.\n", path.c_str());
    return kBadFile;
  }
  const auto data =
      std::span<const uint8_t>(file).subspan(verdanis::picture_file::kHeaderBytes, r.data_present);
  const OneBitPicture picture = *from_block(data);
  const verdanis::platform::RgbImage image = to_rgb(picture, aspect);
  if (!verdanis::platform::write_png(png_path, image)) {
    std::fprintf(stderr, "des: cannot write %s\n", png_path.c_str());
    return kBadFile;
  }
  std::printf("Wrote %s: %d x %d pixels%s.\n", png_path.c_str(), image.width, image.height,
              aspect ? ", stretched to the screen's proportions" : "");
  for (const std::string& problem : r.problems)
    std::printf("Warning: %s.\n", problem.c_str());
  return kDone;
}

}  // namespace des
