// A walk through every screen with one picture file damaged the ways files get damaged on a
// class's computers: missing, cut to half, emptied, with a length far past its data, of random
// bytes, or a folder in its place. Each walk must reach its end through the quit question's O,
// with no failure but the error boxes a damaged picture gives: file not found, a file that
// cannot be read to its length, and a put of what the buffer then holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "entry/run_program.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/headless/script.hpp"
#include "platform/headless/script_schedule.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "support/scratch_dir.hpp"

namespace verdanis {
namespace {

namespace fs = std::filesystem;

constexpr int kInvalidCall = 5, kFileNotFound = 53, kBadFileLength = 54;

std::vector<platform::ScriptCommand> walk(const char* script) {
  std::ifstream in(std::string(VERDANIS_SOURCE_DIR "/") + script);
  std::ostringstream all;
  all << in.rdbuf();
  return platform::parse_script(all.str());
}

// The golden walk through every screen, and a walk to the two microscope views it passes by.
const std::vector<platform::ScriptCommand>& walk_reading(std::string_view picture) {
  static const std::vector<platform::ScriptCommand> walks[] = {
      walk("tests/golden/walks/full.script"), walk("tests/data/microscopes.script")};
  const bool by_the_golden_walk = picture != "MICRO2.DES" && picture != "MICRO4.DES";
  return walks[by_the_golden_walk ? 0 : 1];
}

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void write_all(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

struct Damage {
  const char* what;
  std::function<void(const fs::path& file)> apply;
  std::set<int> shows;  // one of these must be raised
};

const std::vector<Damage>& damages() {
  static const std::vector<Damage> all = {
      {"missing", [](const fs::path& f) { fs::remove(f); }, {kFileNotFound}},
      {"cut to half",
       [](const fs::path& f) {
         const std::string bytes = read_all(f);
         write_all(f, bytes.substr(0, bytes.size() / 2));
       },
       {kBadFileLength}},
      {"emptied", [](const fs::path& f) { write_all(f, ""); }, {kBadFileLength}},
      {"with a huge length",
       [](const fs::path& f) {
         std::string bytes = read_all(f);
         bytes[5] = bytes[6] = '\xFF';  // the header's length: 65535
         write_all(f, bytes);
       },
       {kBadFileLength}},
      {"of random bytes",
       [](const fs::path& f) {
         std::mt19937 random(static_cast<uint32_t>(fs::file_size(f)));
         std::string bytes(fs::file_size(f), '\0');
         for (char& c : bytes)
           c = static_cast<char>(random());
         write_all(f, bytes);
       },
       {kInvalidCall, kBadFileLength}},
      {"a folder",
       [](const fs::path& f) {
         fs::remove(f);
         fs::create_directory(f);
       },
       {kFileNotFound}},
  };
  return all;
}

TEST(DamagedPictures, EveryWalkEndsThroughTheQuitQuestionWithOnlyThePicturesErrors) {
  for (const CataloguedPicture& picture : picture_catalogue()) {
    for (const Damage& damage : damages()) {
      const std::string what = std::string(picture.name) + " " + damage.what;
      const testing::ScratchDir dir;
      for (const fs::directory_entry& f : fs::directory_iterator(VERDANIS_SOURCE_DIR "/data"))
        fs::copy_file(f.path(), dir.path() / f.path().filename());
      damage.apply(dir.path() / std::string(picture.name));

      platform::HeadlessPlatform p;
      p.set_data_dir(dir.path().string());
      std::set<int> raised;
      p.set_trace([&raised](const std::string& line) {
        const size_t at = line.find(" error ");
        if (at != std::string::npos) raised.insert(std::stoi(line.substr(at + 7)));
      });
      // Each error box waits for the walk's next key, which the screen then receives.
      p.end_at(platform::schedule_script(p, walk_reading(picture.name)) + 600'000, 99);
      EXPECT_EQ(run_program(p), 0) << what << ": the walk did not end through O";
      bool shown = false;
      for (const int n : raised) {
        EXPECT_THAT((std::set<int>{kInvalidCall, kFileNotFound, kBadFileLength}),
                    ::testing::Contains(n))
            << what;
        shown = shown || damage.shows.count(n) != 0;
      }
      EXPECT_TRUE(shown) << what << ": no error box for the damaged picture";
    }
  }
}

}  // namespace
}  // namespace verdanis
