// The des picture tool, run as the teacher runs it: as a command, on files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/png_read.hpp"
#include "support/command_run.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using verdanis::testing::CommandRun;

// Pixels as a test draws them: one byte a channel, `channels` bytes a pixel (1 grey, 2 grey and
// alpha, 3 RGB, 4 RGBA), or palette indices with `palette` set.
struct TestPicture {
  int width = 0;
  int height = 0;
  int channels = 1;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> palette;  // RGB triples
};

class DesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kDes)) << kDes << " is missing: build the des target";
    std::string pattern = (fs::temp_directory_path() / "verdanis-des-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Runs des under the locale variables `locale` (none set: English) and no others.
  static CommandRun des(const std::string& args, const std::string& locale = "") {
    return verdanis::testing::run_command("des", args, locale);
  }

  void write_png(const std::string& name, const TestPicture& p) const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    static constexpr png_uint_32 kFormats[] = {0, PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB,
                                               PNG_FORMAT_RGBA};
    image.format = p.palette.empty() ? kFormats[p.channels] : PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(p.palette.size() / 3);
    ASSERT_NE(png_image_write_to_file(&image, path(name).c_str(), 0, p.bytes.data(), 0,
                                      p.palette.empty() ? nullptr : p.palette.data()),
              0)
        << image.message;
  }

  void write_bytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  // The decoded picture as 0/1 a pixel (white 1), read back from the PNG des wrote.
  std::vector<uint8_t> decoded(const std::string& des_name, int* width = nullptr,
                               int* height = nullptr, const std::string& options = "") const {
    const CommandRun run = des("decode " + path(des_name) + " " + path("out.png") + " " + options);
    EXPECT_EQ(run.status, 0) << run.output;
    const verdanis::platform::PngRead png = verdanis::platform::read_png(path("out.png"));
    EXPECT_TRUE(png.ok) << png.error;
    if (width) *width = png.image.width;
    if (height) *height = png.image.height;
    std::vector<uint8_t> bits;
    for (size_t i = 0; i < png.image.rgba.size(); i += 4)
      bits.push_back(png.image.rgba[i] > 127);
    return bits;
  }

  static constexpr const char* kDes = VERDANIS_BINARY_DIR "/des";
  fs::path dir_;
};

// 13 x 5 (rows not a whole number of bytes): white where (x + 2y) mod 3 == 0.
std::vector<uint8_t> pattern() {
  std::vector<uint8_t> bits;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x)
      bits.push_back((x + 2 * y) % 3 == 0);
  return bits;
}

TEST_F(DesTest, EncodeThenDecodeGivesBackThePixelsWhateverTheKindOfPng) {
  const std::vector<uint8_t> bits = pattern();
  struct Case {
    const char* kind;
    int channels;
    std::vector<uint8_t> white, black;  // one pixel
    bool palette = false;
  };
  const Case cases[] = {
      {"grey", 1, {230}, {20}},
      {"grey and alpha", 2, {255, 255}, {255, 0}},  // transparent white shows the black screen
      {"rgb", 3, {250, 240, 100}, {10, 60, 200}},
      {"rgba", 4, {255, 255, 255, 255}, {0, 0, 0, 255}},
      {"palette", 0, {1}, {0}, true},
  };
  for (const Case& c : cases) {
    TestPicture p{13, 5, c.channels, {}, {}};
    if (c.palette) p.palette = {0, 0, 40, 255, 250, 200};
    for (const uint8_t bit : bits) {
      const std::vector<uint8_t>& px = bit ? c.white : c.black;
      p.bytes.insert(p.bytes.end(), px.begin(), px.end());
    }
    write_png("in.png", p);
    const CommandRun run = des("encode " + path("in.png") + " " + path("OWN.DES"));
    ASSERT_EQ(run.status, 0) << c.kind << ": " << run.output;
    int w = 0, h = 0;
    EXPECT_EQ(decoded("OWN.DES", &w, &h), bits) << c.kind;
    EXPECT_EQ(w, 13) << c.kind;
    EXPECT_EQ(h, 5) << c.kind;
  }
  // The file itself: marker, segment and offset 0, and the packed block.
  std::ifstream in(path("OWN.DES"), std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(file.size(), 7u + 4 + 5 * 2);
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 13),
            (std::vector<uint8_t>{0xFD, 0, 0, 0, 0, 14, 0, 13, 0, 5, 0, 0x92, 0x48}));
}

TEST_F(DesTest, ThresholdAndDitherDecideWhichGreysBecomeWhite) {
  TestPicture ramp{256, 1, 1, {}, {}};
  for (int x = 0; x < 256; ++x)
    ramp.bytes.push_back(static_cast<uint8_t>(x));
  write_png("ramp.png", ramp);
  for (const int threshold : {128, 200}) {
    const std::string option = threshold == 128 ? "" : " --threshold 200";
    ASSERT_EQ(des("encode " + path("ramp.png") + " " + path("R.DES") + option).status, 0);
    const std::vector<uint8_t> bits = decoded("R.DES");
    ASSERT_EQ(bits.size(), 256u);
    for (int x = 0; x < 256; ++x)
      ASSERT_EQ(bits[x], x >= threshold) << threshold << " at " << x;
  }

  TestPicture grey{32, 32, 1, std::vector<uint8_t>(32 * 32, 128), {}};
  write_png("grey.png", grey);
  ASSERT_EQ(des("encode " + path("grey.png") + " " + path("G.DES") + " --dither").status, 0);
  const std::vector<uint8_t> bits = decoded("G.DES");
  int white = 0;
  for (const uint8_t b : bits)
    white += b;
  EXPECT_NEAR(white, 512, 32) << "a middle grey dithers to about half white dots";
}

TEST_F(DesTest, AspectStretchesTheHeightBy2Point4) {
  TestPicture p{3, 5, 1, {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 255, 255}, {}};
  write_png("in.png", p);
  ASSERT_EQ(des("encode " + path("in.png") + " " + path("A.DES")).status, 0);
  int w = 0, h = 0;
  const std::vector<uint8_t> bits = decoded("A.DES", &w, &h, "--aspect");
  EXPECT_EQ(w, 3);
  ASSERT_EQ(h, 12);  // 5 x 2.4
  std::vector<uint8_t> column;
  for (int y = 0; y < h; ++y)
    column.push_back(bits[y * 3]);
  EXPECT_EQ(column, (std::vector<uint8_t>{1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1}));
}

// Files the program cannot use: info says why (exit 1); decode shows any complete picture and
// writes nothing for the others.
TEST_F(DesTest, InfoReportsDamagedFilesAndDecodeRefusesThem) {
  const auto header = [](uint16_t length) {
    return std::vector<uint8_t>{
        0xFD, 0, 0, 0, 0, static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8)};
  };
  const auto with = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<uint8_t> big_block(4 + 200 * 80, 0xFF);  // 640 x 200: 16004 bytes
  big_block[0] = 0x80;
  big_block[1] = 0x02;
  big_block[2] = 200;
  big_block[3] = 0;
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    const char* says;
    bool decodes = false;
  };
  const Case cases[] = {
      {"cut in the header", {0xFD, 0, 0}, "too few for the 7-byte header"},
      {"cut in the data", with(header(12), {8, 0, 8, 0, 1, 2}), "truncated"},
      {"block larger than its data", with(header(8), {8, 0, 8, 0, 1, 2, 3, 4}), "damaged"},
      {"larger than any buffer", with(header(16004), big_block), "more than any buffer", true},
      {"empty block", with(header(4), {0, 0, 9, 0}), "empty"},
  };
  for (const Case& c : cases) {
    write_bytes("BAD.DES", c.file);
    const CommandRun info = des("info " + path("BAD.DES"));
    EXPECT_EQ(info.status, 1) << c.what << ": " << info.output;
    EXPECT_THAT(info.output, HasSubstr(c.says)) << c.what;
    EXPECT_THAT(info.output, HasSubstr("cannot use this file")) << c.what;
    fs::remove(path("out.png"));
    EXPECT_EQ(des("decode " + path("BAD.DES") + " " + path("out.png")).status, c.decodes ? 0 : 1)
        << c.what;
    EXPECT_EQ(fs::exists(path("out.png")), c.decodes) << c.what;
  }
  write_bytes("GOOD.DES", with(header(12), {8, 0, 8, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
  const CommandRun good = des("info " + path("GOOD.DES"));
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_THAT(good.output, HasSubstr("8 x 8 pixels"));
}

TEST_F(DesTest, EncodeRefusesPicturesTheProgramCannotHoldAndWritesNothing) {
  struct Case {
    int width, height;
    const char* name;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {641, 10, "WIDE.DES", 1, "the screen is only 640 x 200"},
      {640, 200, "FULL.DES", 1, "largest buffer of the program holds 10400"},
      {200, 200, "MICRO1.DES", 1, "do not fit in seed_micro_buffer, which holds 4800"},
      {400, 100, "micro2.des", 1, "at most 360 x 146"},
      {300, 100, "MICRO3.DES", 0, "Wrote"},
      {150, 200, "PLAN2.DES", 0, "201 x 200"},  // works, with a warning about the rest
  };
  for (const Case& c : cases) {
    TestPicture p{c.width, c.height, 1, std::vector<uint8_t>(size_t(c.width) * c.height, 255), {}};
    write_png("in.png", p);
    const CommandRun run = des("encode " + path("in.png") + " " + path(c.name));
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.says)) << c.name;
    EXPECT_EQ(fs::exists(path(c.name)), c.status == 0) << c.name;
  }
}

TEST_F(DesTest, BadUsageExitsWith2AndMissingFilesWith1) {
  write_bytes("not.png", {1, 2, 3});
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"", 2},
      {"draw x", 2},
      {"info", 2},
      {"decode " + path("X.DES"), 2},
      {"encode a.png b.des --dither --threshold 9", 2},
      {"encode a.png b.des --threshold 300", 2},
      {"decode a b --sideways", 2},
      {"catalogue x", 2},
      {"info " + path("NONE.DES"), 1},
      {"encode " + path("not.png") + " " + path("N.DES"), 1},
      {"--help", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(des(c.args).status, c.status) << c.args;
  EXPECT_THAT(des("--help").output, HasSubstr("des encode IN.png OUT.DES"));
}

// The program's pictures, as the help shows them to a teacher and as the rebuild script reads
// them: one line a file, with its buffer, place, action and the area the program keeps.
TEST_F(DesTest, HelpAndCatalogueListTheProgramsPictures) {
  const std::string help = des("--help").output;
  EXPECT_THAT(help, HasSubstr("  MICRO1.DES MICRO2.DES MICRO3.DES MICRO4.DES\n"
                              "      a microscope view, shown at (280,54); make it 198 x 91"));
  EXPECT_THAT(help, HasSubstr("  pois55.des\n      the last frame of the opening, shown at "
                              "(440,0)\n      at most 200 x 200 and 4000 bytes; shown inverted"));

  const CommandRun run = des("catalogue");
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = run.output.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(run.output.substr(at, end - at));
  ASSERT_EQ(lines.size(), 19u) << run.output;
  EXPECT_EQ(lines[0], "# file buffer capacity x y put cover");
  EXPECT_EQ(lines[1], "PLAN1.DES load_buffer 10400 0 0 copy 201x200");
  EXPECT_EQ(lines[12], "MICRO4.DES nodule_micro_buffer 4800 280 54 copy 198x91");
  EXPECT_EQ(lines[14], "phytover.DES load_buffer 10400 0 10 copy none");
  EXPECT_EQ(lines[18], "pois55.des list_backing_buffer 4000 440 0 inverted none");
}

// The language follows the locale, whether or not the system has the French locale generated.
TEST_F(DesTest, MessagesAreInFrenchWhenTheLocaleAsksForIt) {
  struct Case {
    const char* locale;
    const char* says;
  };
  const Case cases[] = {
      {"LANGUAGE=fr LANG=C.UTF-8", "des: info attend un fichier .DES\nEssayez"},
      {"LANG=fr_FR.UTF-8", "des: info attend un fichier .DES\nEssayez"},
      {"LC_MESSAGES=fr_CA.UTF-8 LANG=en_US.UTF-8", "des: info attend un fichier .DES"},
      {"LC_ALL=C LANGUAGE=fr", "des: info needs one .DES file\nTry 'des --help'."},
      {"LANG=de_DE.UTF-8", "des: info needs one .DES file"},
      {"", "des: info needs one .DES file"},
  };
  for (const Case& c : cases) {
    const CommandRun run = des("info", c.locale);
    EXPECT_EQ(run.status, 2) << c.locale;
    EXPECT_THAT(run.output, HasSubstr(c.says)) << c.locale;
  }
}

}  // namespace
