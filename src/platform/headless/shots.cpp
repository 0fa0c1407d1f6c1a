#include "platform/headless/shots.hpp"

#include <fstream>

#include "platform/host/png_write.hpp"
#include "platform/render.hpp"

namespace verdanis::platform {

bool write_shot(const std::string& dir, const std::string& name, const Frame& frame) {
  const std::string base = dir + "/" + name;
  if (!write_png(base + ".png", screenshot_picture(frame))) return false;
  const bool text = frame.mode == DisplayMode::Text;
  std::ofstream raw(base + (text ? ".txt" : ".pbm"), std::ios::binary);
  raw << (text ? text_screen_dump(frame) : graphics_screen_pbm(frame));
  return static_cast<bool>(raw.flush());
}

}  // namespace verdanis::platform
