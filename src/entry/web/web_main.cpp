// The program in a browser page. The page fetches the picture files and hands them over with
// verdanis_add_file as they come, and starts main once the user has pressed a key or clicked
// (which lets the page play sound). While the program waits, the page calls the other
// functions here.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "entry/run_program.hpp"
#include "platform/web/data_files.hpp"
#include "platform/web/web_platform.hpp"

namespace {

// What the page's calls reach: the picture files, and the platform once the program runs.
struct PageSession {
  verdanis::platform::DataFiles files;
  std::unique_ptr<verdanis::platform::WebPlatform> platform;
  std::string dump;
};

PageSession& session() {
  static PageSession s;
  return s;
}

}  // namespace

extern "C" {

// Keeps a picture file; 0 when it is refused (a name that is not plain, a file too large).
EMSCRIPTEN_KEEPALIVE int verdanis_add_file(const char* name, const uint8_t* bytes, int size) {
  if (size < 0) return 0;
  return session().files.add(name, std::vector<uint8_t>(bytes, bytes + size)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void verdanis_screenshot() {
  if (session().platform) session().platform->save_screenshot();
}

// The raw screen (the headless runner's shot format); its length in bytes goes to `*size`.
EMSCRIPTEN_KEEPALIVE const char* verdanis_screen_dump(int* size) {
  PageSession& s = session();
  s.dump = s.platform ? s.platform->screen_dump() : std::string();
  *size = static_cast<int>(s.dump.size());
  return s.dump.data();
}

}  // extern "C"

int main() {
  PageSession& s = session();
  // Kept after the end, so the last screen can still be saved.
  s.platform = std::make_unique<verdanis::platform::WebPlatform>(s.files);
  const int status = verdanis::run_program(*s.platform);
  s.platform->program_ended(status);
  return status;
}
