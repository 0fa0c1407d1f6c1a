#include "platform/sdl/alsa_messages.hpp"

#include <dlfcn.h>

namespace verdanis::platform {

namespace {

extern "C" void ignore_alsa_message(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

}  // namespace

void* quiet_alsa_messages() {
  // The library SDL would load: the same instance, so the handler applies to SDL's use too.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  if (alsa == nullptr) return nullptr;
  const auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(ignore_alsa_message);
  return alsa;
}

void release_alsa(void* handle) {
  if (handle == nullptr) return;
  // ALSA keeps the handler's address: put its own back before the library may go.
  const auto set = reinterpret_cast<SetErrorHandler>(dlsym(handle, "snd_lib_error_set_handler"));
  if (set != nullptr) set(nullptr);
  dlclose(handle);
}

}  // namespace verdanis::platform
