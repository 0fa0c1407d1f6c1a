/*
 * Hands out a table of the four libpng functions the program uses. On Windows they are linked
 * directly; elsewhere load opens the shared library at run time and looks each one up by name, so
 * a missing libpng becomes an error text and a null result instead of a program that cannot start.
 */
#include "platform/host/png_library.hpp"

#ifndef _WIN32
#include <dlfcn.h>

#include <optional>
#endif

namespace verdanis::platform {

#ifdef _WIN32

// The Windows folder carries libpng beside the program, linked as usual.
const PngLibrary* png_library(std::string& /*error*/) {
  static const PngLibrary library{&png_image_begin_read_from_file, &png_image_finish_read,
                                  &png_image_write_to_file, &png_image_free};
  return &library;
}

#else

namespace {

// Two steps are needed: # does not expand its argument, so the outer macro expands the version
// number first. With one step the soname would contain the macro's name.
#define VERDANIS_TEXT(x) #x
#define VERDANIS_NUMBER_TEXT(x) VERDANIS_TEXT(x)
// The library the headers belong to, by its soname: libpng16.so.16.
constexpr const char* kSoname = "libpng" VERDANIS_NUMBER_TEXT(
    PNG_LIBPNG_VER_DLLNUM) ".so." VERDANIS_NUMBER_TEXT(PNG_LIBPNG_VER_SONUM);
#undef VERDANIS_NUMBER_TEXT
#undef VERDANIS_TEXT

struct Loaded {
  std::optional<PngLibrary> library;
  std::string error;
};

template <typename Function>
bool find(void* handle, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(handle, name));
  return out != nullptr;
}

Loaded load() {
  Loaded loaded;
  void* handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loaded.error = dlerror();
    return loaded;
  }
  PngLibrary library{};
  if (!find(handle, "png_image_begin_read_from_file", library.begin_read_from_file) ||
      !find(handle, "png_image_finish_read", library.finish_read) ||
      !find(handle, "png_image_write_to_file", library.write_to_file) ||
      !find(handle, "png_image_free", library.free)) {
    // Read before dlclose, which may replace the message.
    loaded.error = dlerror();
    dlclose(handle);
    return loaded;
  }
  // The handle stays open on purpose: the pointers in the table lead into the library.
  loaded.library = library;
  return loaded;
}

}  // namespace

const PngLibrary* png_library(std::string& error) {
  // A failed load is kept too, so later calls give the same error without trying again.
  static const Loaded loaded = load();  // the same library for the whole run, once loaded
  if (!loaded.library) {
    error = loaded.error;
    return nullptr;
  }
  return &*loaded.library;
}

#endif

}  // namespace verdanis::platform
