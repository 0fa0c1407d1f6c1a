// ALSA, which SDL may try for sound, prints its own diagnostics on stderr when the machine has
// no sound card; the program says "no sound device" once itself instead.
#pragma once

namespace verdanis::platform {

// Silences ALSA's messages for as long as the returned handle is kept (nullptr without ALSA).
// Pass it to release_alsa() when SDL is done.
void* quiet_alsa_messages();
void release_alsa(void* handle);

}  // namespace verdanis::platform
