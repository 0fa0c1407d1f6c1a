/*
 * Decodes a PNG in two steps, header then pixels, so the size is checked before the pixel buffer
 * is allocated; each failure returns early with `ok` still false and a reason in `error`.
 */
#include "platform/host/png_read.hpp"

#include <cstring>

#include "i18n/messages.hpp"
#include "platform/host/png_library.hpp"

namespace verdanis::platform {

// libpng's simplified reader does the conversions (palette, grey, 16-bit, transparency, gamma)
// and reports failures without long jumps through this code.
PngRead read_png(const std::string& path) {
  PngRead result;
  std::string error;
  const PngLibrary* png = png_library(error);
  if (png == nullptr) {
    result.error = formatted(tr("the PNG library cannot be loaded (%s)"), error.c_str());
    return result;
  }
  png_image image;
  // libpng expects the fields it is not given, `opaque` among them, to be zero.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png->begin_read_from_file(&image, path.c_str()) == 0) {
    result.error = image.message;
    png->free(&image);
    return result;
  }
  if (image.width > static_cast<png_uint_32>(kMaxPngSide) ||
      image.height > static_cast<png_uint_32>(kMaxPngSide)) {
    result.error =
        formatted(tr("the picture is %u × %u pixels, far larger than a screen"),
                  static_cast<unsigned>(image.width), static_cast<unsigned>(image.height));
    png->free(&image);
    return result;
  }
  // Chosen before PNG_IMAGE_SIZE, which depends on it: at 4 bytes a pixel, 16384 x 16384 gives
  // 2^30 bytes, within 32 bits.
  image.format = PNG_FORMAT_RGBA;
  result.image.width = static_cast<int>(image.width);
  result.image.height = static_cast<int>(image.height);
  result.image.rgba.resize(PNG_IMAGE_SIZE(image));
  // Stride 0 means rows without gaps; finish_read releases libpng's state itself, so success needs
  // no free.
  if (png->finish_read(&image, nullptr, result.image.rgba.data(), 0, nullptr) == 0) {
    result.error = image.message;
    result.image = RgbaImage{};
    png->free(&image);
    return result;
  }
  result.ok = true;
  return result;
}

}  // namespace verdanis::platform
