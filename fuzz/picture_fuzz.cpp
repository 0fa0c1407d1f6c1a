// Feeds arbitrary bytes to the program as a picture file: loads it into buffers of the sizes
// the program reserves, puts what loaded at the places and with the actions the screens use,
// and grabs the screen back. Any read or write outside a buffer or the screen is a finding.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/console.hpp"
#include "platform/headless/headless_platform.hpp"

namespace {

using verdanis::PutAction;

struct Place {
  int x, y;
  PutAction action;
};

constexpr Place kPlaces[] = {
    {0, 0, PutAction::Copy},           {0, 10, PutAction::Copy},   {13, 17, PutAction::Copy},
    {440, 0, PutAction::InvertedCopy}, {280, 54, PutAction::Copy}, {300, 100, PutAction::Xor},
    {639, 199, PutAction::Or},         {1, 1, PutAction::And},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  verdanis::platform::HeadlessPlatform platform;
  platform.set_trace([](const std::string&) {});
  platform.add_file("FUZZ.DES", std::vector<uint8_t>(data, data + size));
  verdanis::Console console(platform);
  console.set_mode(verdanis::GraphicsMode);

  // load_buffer, a microscope buffer and the list backing buffer.
  verdanis::ImageBuffer buffers[] = {verdanis::ImageBuffer(10400), verdanis::ImageBuffer(4800),
                                     verdanis::ImageBuffer(4000)};
  for (verdanis::ImageBuffer& buffer : buffers) {
    console.load_picture("fuzz.des", buffer);
    for (const Place& p : kPlaces)
      console.put_block(p.x, p.y, buffer, p.action);
  }
  verdanis::ImageBuffer grabbed(10400);
  console.grab_block(0, 0, 200, 199, grabbed);
  console.put_block(0, 0, grabbed, PutAction::Copy);
  console.grab_block(639, 199, 0, 0, grabbed);  // too large: refused
  return 0;
}
