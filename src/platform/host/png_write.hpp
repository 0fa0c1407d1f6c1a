// Writing pictures as PNG files.
#pragma once

#include <string>

#include "platform/render.hpp"

namespace verdanis::platform {

// Returns false (and leaves no partial file behind) when the file cannot be written.
bool write_png(const std::string& path, const RgbImage& image);

}  // namespace verdanis::platform
