// Windows has no ALSA: SDL's sound drivers there print nothing of their own.
#include "platform/sdl/alsa_messages.hpp"

namespace verdanis::platform {

void* quiet_alsa_messages() {
  return nullptr;
}

void release_alsa(void*) {}

}  // namespace verdanis::platform
