// Feeds arbitrary bytes to the program as a picture file: loads it into each buffer that the
// picture catalogue names, puts what loaded at the catalogue's places with its actions and at
// a few edge places besides, and grabs the screen back. Any read or write outside a buffer or
// the screen is a finding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace {

using verdanis::PutAction;

struct Place {
  int x, y;
  PutAction action;
};

// Places no picture is put at, where a block meets the edges of the screen.
constexpr Place kEdgePlaces[] = {
    {300, 100, PutAction::Xor},
    {639, 199, PutAction::Or},
    {1, 1, PutAction::And},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  verdanis::platform::HeadlessPlatform platform;
  platform.set_trace([](const std::string&) {});
  platform.add_file("FUZZ.DES", std::vector<uint8_t>(data, data + size));
  verdanis::Console console(platform);
  console.set_mode(verdanis::GraphicsMode);

  verdanis::ImageBuffers buffers;
  for (const verdanis::CataloguedPicture& p : verdanis::picture_catalogue()) {
    verdanis::ImageBuffer& buffer = buffers.*(p.buffer);
    console.load_picture("fuzz.des", buffer);
    console.put_block(p.x, p.y, buffer, p.action);
    for (const Place& edge : kEdgePlaces)
      console.put_block(edge.x, edge.y, buffer, edge.action);
  }
  verdanis::ImageBuffer& grabbed = buffers.load_buffer;
  console.grab_block(0, 0, 200, 199, grabbed);
  console.put_block(0, 0, grabbed, PutAction::Copy);
  console.grab_block(639, 199, 0, 0, grabbed);  // too large: refused
  return 0;
}
