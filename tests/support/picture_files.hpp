// The program's own picture files, given to a headless platform from the source tree.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace verdanis::testing {

// Every picture file of data/ except the `missing` ones.
inline void add_picture_files(platform::HeadlessPlatform& platform,
                              const std::vector<std::string_view>& missing = {}) {
  for (const CataloguedPicture& picture : picture_catalogue()) {
    if (std::find(missing.begin(), missing.end(), picture.name) != missing.end()) continue;
    std::ifstream in(std::string(VERDANIS_SOURCE_DIR "/data/") + std::string(picture.name),
                     std::ios::binary);
    platform.add_file(std::string(picture.name),
                      {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
}

// The graphics screen with nothing but the picture, put where the program puts it.
inline platform::Frame picture_alone(Picture id) {
  platform::HeadlessPlatform platform;
  add_picture_files(platform);
  Console console(platform);
  console.set_mode(GraphicsMode);
  const CataloguedPicture& picture = catalogued(id);
  ImageBuffer buffer(picture.capacity);
  console.load_picture(picture.name, buffer);
  console.put_block(picture.x, picture.y, buffer, picture.action);
  return console.screen().frame;
}

// Whether the pixels of (x1,y1)-(x2,y2) are the same in both frames.
inline bool same_pixels(const platform::Frame& a, const platform::Frame& b, int x1, int y1, int x2,
                        int y2) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

}  // namespace verdanis::testing
