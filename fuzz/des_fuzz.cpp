// Feeds arbitrary bytes to the des tool as a file a teacher hands it: info and decode read it
// as a picture file, encode as a PNG, under a name the first byte chooses (a picture of the
// program, shown inverted or not, or another name) and with the options the second byte
// chooses. Any crash or memory error is a finding; a refusal is the tool's own answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "commands.hpp"
#include "screen_base/picture_catalogue.hpp"

namespace {

// A folder of this process's own for the files handed to the tool and those it writes,
// removed when the run ends.
struct WorkFolder {
  std::filesystem::path path;
  WorkFolder() {
    char name[] = "/tmp/des-fuzz-XXXXXX";
    if (mkdtemp(name) == nullptr) std::abort();
    path = name;
  }
  ~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto catalogue = verdanis::picture_catalogue();
  const size_t choice = data[0] % (catalogue.size() + 1);
  const std::string name =
      choice < catalogue.size() ? std::string(catalogue[choice].name) : "DRAWING.DES";
  static const WorkFolder folder;
  const std::string path = (folder.path / name).string();
  const std::string png = (folder.path / "drawing.png").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(size - 2));
  }
  std::rename(path.c_str(), png.c_str());  // the same bytes as a PNG first
  des::EncodeOptions options;
  options.aspect = (data[1] & 1) != 0;
  options.conversion.dither = (data[1] & 2) != 0;
  options.conversion.threshold = data[1];
  des::run_encode(png, path + ".out", options);
  std::rename(png.c_str(), path.c_str());
  des::run_info(path);
  des::run_decode(path, png, options.aspect);
  return 0;
}
