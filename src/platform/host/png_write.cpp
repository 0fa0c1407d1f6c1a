#include "platform/host/png_write.hpp"

#include <cstring>

#include "platform/host/png_library.hpp"

namespace verdanis::platform {

// libpng's simplified writer, as the reader uses: it reports failures by its return value,
// without long jumps through this code, and removes a file it could not finish.
bool write_png(const std::string& path, const RgbImage& image) {
  static_assert(sizeof(Rgb) == 3);
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    return false;
  }
  std::string error;
  const PngLibrary* png_calls = png_library(error);
  if (png_calls == nullptr) return false;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  const int ok = png_calls->write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr);
  png_calls->free(&png);
  return ok != 0;
}

}  // namespace verdanis::platform
