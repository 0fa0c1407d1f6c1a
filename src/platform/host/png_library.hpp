// libpng, loaded the first time a picture is read or written: a window that saves no
// screenshot never maps it, nor the zlib it brings.
#pragma once

#include <png.h>

#include <string>

namespace verdanis::platform {

// The calls of libpng's simplified interface that the program makes.
struct PngLibrary {
  decltype(&png_image_begin_read_from_file) begin_read_from_file;
  decltype(&png_image_finish_read) finish_read;
  decltype(&png_image_write_to_file) write_to_file;
  decltype(&png_image_free) free;
};

// Loads the library on the first call and keeps it for the run; nullptr when it cannot be
// loaded, with the system's reason in `error`.
const PngLibrary* png_library(std::string& error);

}  // namespace verdanis::platform
