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
#include "screen_base/picture_catalogue.hpp"
#include "support/command_run.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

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
    ASSERT_FALSE(scratch_.path().empty());
    dir_ = scratch_.path();
  }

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

  static std::vector<uint8_t> file_bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

  static constexpr const char* kDes = VERDANIS_BINARY_DIR "/des" VERDANIS_EXE_SUFFIX;
  verdanis::testing::ScratchDir scratch_;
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
  const auto header = [](uint16_t length) {  // saved from 3A7C:0010, which plays no part
    return std::vector<uint8_t>{0xFD,
                                0x7C,
                                0x3A,
                                0x10,
                                0x00,
                                static_cast<uint8_t>(length & 0xFF),
                                static_cast<uint8_t>(length >> 8)};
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
      {"larger than any buffer", with(header(16004), big_block),
       "more than the program keeps for any picture", true},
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
  EXPECT_THAT(good.output, HasSubstr("8 × 8 pixels"));
}

// A picture of the wrong size is refused with the size its place needs and a command that
// resizes it to a size the program takes.
TEST_F(DesTest, EncodeRefusesPicturesTheProgramCannotHoldAndWritesNothing) {
  struct Case {
    int width, height;
    const char* name;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {300, 300, "PLAN1.DES", 1,
       "PLAN1.DES is shown at (0,0) and must be 201 × 200; yours is 300 × 300"},
      {641, 10, "WIDE.DES", 1,
       "a picture of the program may be at most 640 × 129, or up to 200 tall"},
      {640, 200, "FULL.DES", 1, "yours is 640 × 200"},
      {200, 200, "MICRO1.DES", 1, "MICRO1.DES is shown at (280,54) and must be 198 × 91"},
      {400, 100, "micro2.des", 1, "MICRO2.DES is shown at (280,54) and must be 198 × 91; yours is"},
      {300, 300, "pois11.des", 1, "may be at most 200 × 191, or up to 200 tall when narrower"},
      {300, 300, "pois55.des", 1, "may be at most 200 × 159, or up to 200 tall when narrower"},
      {700, 100, "VERDANIS.DES", 1, "may be at most 627 × 131, or up to 183 tall when narrower"},
      {300, 100, "MICRO3.DES", 0, "keeps only the 198 × 91 pixels at its top left"},
      {150, 200, "PLAN2.DES", 0, "the program copies 201 × 200 pixels"},
  };
  for (const Case& c : cases) {
    TestPicture p{c.width, c.height, 1, std::vector<uint8_t>(size_t(c.width) * c.height, 255), {}};
    write_png("in.png", p);
    const CommandRun run = des("encode " + path("in.png") + " " + path(c.name));
    EXPECT_EQ(run.status, c.status) << c.name << ": " << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.says)) << c.name;
    EXPECT_EQ(fs::exists(path(c.name)), c.status == 0) << c.name;
    if (c.status == 0) continue;
    // The suggested command: convert IN -resize 'WxH' ... -extent WxH OUT, which keeps the
    // drawing's proportions. A picture of that size is taken.
    const size_t at = run.output.find("-resize '");
    ASSERT_NE(at, std::string::npos) << run.output;
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str() + at, "-resize '%dx%d'", &width, &height), 2);
    EXPECT_THAT(run.output, HasSubstr("convert " + path("in.png")));
    TestPicture resized{width, height, 1, std::vector<uint8_t>(size_t(width) * height, 255), {}};
    write_png("resized.png", resized);
    const CommandRun again =
        des("encode " + path("resized.png") + " " + path(c.name) + " --aspect");
    EXPECT_EQ(again.status, 0) << c.name << " at " << width << " x " << height << ": "
                               << again.output;
    fs::remove(path(c.name));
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
                              "      a microscope view, shown at (280,54); it must be 198 × 91"));
  EXPECT_THAT(help, HasSubstr("  pois55.des\n      the last frame of the opening, shown at "
                              "(440,0); it may be at most\n      200 × 159 pixels, or up to 200 "
                              "pixels tall when narrower\n      the program shows it inverted"));
  // The walk-through: list, decode, replace --fit, the program, restore.
  size_t from = 0;
  for (const char* step : {"1. des list", "2. des decode PLAN2.DES plan2.png --aspect",
                           "3. des replace PLAN2.DES my-drawing.png --fit", "4. verdanis",
                           "still point where the old", "5. des restore PLAN2.DES"}) {
    const size_t found = help.find(step, from);
    EXPECT_NE(found, std::string::npos) << step;
    from = found == std::string::npos ? from : found;
  }
  EXPECT_THAT(help, HasSubstr("des encode IN.png OUT.DES [--aspect]"));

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

// decode --aspect writes what the screen shows at its proportions; encode --aspect takes such a
// drawing back, so every picture of the program makes the round trip unchanged, the inverted
// ones included.
TEST_F(DesTest, EncodeAspectTakesBackWhatDecodeAspectWrites) {
  for (const verdanis::CataloguedPicture& p : verdanis::picture_catalogue()) {
    const std::string name(p.name);
    const std::string original = std::string(VERDANIS_SOURCE_DIR "/data/") + name;
    const CommandRun decode = des("decode " + original + " " + path("drawn.png") + " --aspect");
    ASSERT_EQ(decode.status, 0) << name << ": " << decode.output;
    const CommandRun encode = des("encode " + path("drawn.png") + " " + path(name) + " --aspect");
    ASSERT_EQ(encode.status, 0) << name << ": " << encode.output;
    EXPECT_EQ(file_bytes(path(name)), file_bytes(original)) << name;
  }
  // 201 × 480 is a lesson picture's 201 × 200: each screen row is the average of the rows of the
  // drawing it covers, so a band 3 rows tall survives and a line of 1 row does not.
  TestPicture drawing{201, 480, 1, std::vector<uint8_t>(201 * 480, 0), {}};
  const auto paint_rows = [&](int from, int to) {
    for (int y = from; y < to; ++y)
      std::fill_n(drawing.bytes.begin() + y * 201, 201, 255);
  };
  paint_rows(24, 27);  // screen rows 10 and 11 cover the drawing's rows 24 to 28.8
  paint_rows(100, 101);
  write_png("drawing.png", drawing);
  const CommandRun run =
      des("encode " + path("drawing.png") + " " + path("PLAN3.DES") + " --aspect");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("Wrote " + path("PLAN3.DES") + ": 201 × 200 pixels"));
  int w = 0, h = 0;
  const std::vector<uint8_t> bits = decoded("PLAN3.DES", &w, &h);
  ASSERT_EQ(h, 200);
  std::vector<int> white_rows;
  for (int y = 0; y < h; ++y)
    if (bits[y * w]) white_rows.push_back(y);
  EXPECT_EQ(white_rows, (std::vector<int>{10})) << "rows 24-26 cover 2.5 of row 10's 2.4 and "
                                                   "0.6 of row 11's; row 100 is 0.4 of row 41";
}

// The opening's frames are shown inverted: encode stores the negative of the drawing and
// decode turns it back; the other pictures are stored as drawn.
TEST_F(DesTest, PicturesShownInvertedAreTurnedByEncodeAndDecode) {
  struct Case {
    const char* name;
    bool inverted;
  };
  const Case cases[] = {{"pois11.des", true}, {"POIS55.DES", true}, {"MICRO1.DES", false}};
  TestPicture top_white{16, 4, 1, std::vector<uint8_t>(16 * 4, 0), {}};
  std::fill_n(top_white.bytes.begin(), 16, 255);
  write_png("top.png", top_white);
  for (const Case& c : cases) {
    const CommandRun encode = des("encode " + path("top.png") + " " + path(c.name));
    ASSERT_EQ(encode.status, 0) << c.name << ": " << encode.output;
    const std::vector<uint8_t> file = file_bytes(path(c.name));
    ASSERT_EQ(file.size(), 7u + 4 + 4 * 2) << c.name;
    const uint8_t first_row = c.inverted ? 0x00 : 0xFF, other_rows = c.inverted ? 0xFF : 0x00;
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 11, file.end()),
              (std::vector<uint8_t>{first_row, first_row, other_rows, other_rows, other_rows,
                                    other_rows, other_rows, other_rows}))
        << c.name;
    const std::vector<uint8_t> bits = decoded(c.name);
    EXPECT_EQ(bits[0], 1) << c.name << ": decode shows the picture as drawn";
    EXPECT_EQ(bits[16], 0) << c.name;
    const std::string info = des("info " + path(c.name)).output;
    EXPECT_EQ(info.find("shows it inverted") != std::string::npos, c.inverted) << info;
    EXPECT_EQ(encode.output.find("shows this picture inverted") != std::string::npos, c.inverted);
  }
}

// The program takes the exact name it asks for first, then the first of the others in byte
// order: a second file of the same name in other letters is warned about, naming the one read.
TEST_F(DesTest, EncodeWarnsOfANameThatDiffersOnlyInCase) {
  struct Case {
    std::vector<const char*> already;
    const char* written;
    const char* says;  // nullptr: no warning
  };
  const Case cases[] = {
      {{}, "plan1.des", nullptr},
      {{"PLAN4.DES"}, "plan1.des", nullptr},
      {{"PLAN1.DES"},
       "plan1.des",
       "also holds PLAN1.DES, whose name differs only in case; the "
       "program reads PLAN1.DES, not yours: remove it, or name yours "
       "PLAN1.DES"},
      {{"plan1.des"},
       "PLAN1.DES",
       "also holds plan1.des, whose name differs only in case; the "
       "program reads yours, PLAN1.DES"},
      {{"plan1.des", "Plan1.DES"},
       "plan1.DES",
       "also holds Plan1.DES, plan1.des, whose names "
       "differ only in case; the program reads "
       "Plan1.DES, not yours"},
      {{"OWN.des"},
       "own.DES",
       "also holds OWN.des, whose name differs only in case; the program "
       "reads yours, own.DES"},
  };
  TestPicture p{201, 200, 1, std::vector<uint8_t>(201 * 200, 255), {}};
  write_png("in.png", p);
  for (const Case& c : cases) {
    const fs::path folder = dir_ / "pictures";
    fs::remove_all(folder);
    fs::create_directory(folder);
    for (const char* name : c.already)
      std::ofstream(folder / name) << "old";
    const CommandRun run = des("encode " + path("in.png") + " " + (folder / c.written).string());
    EXPECT_EQ(run.status, 0) << run.output;
    // A file system that ignores case (Windows) keeps one file for all of them: nothing to warn.
    const auto files = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    if (c.says == nullptr || files < static_cast<long>(c.already.size()) + 1) {
      EXPECT_THAT(run.output, Not(HasSubstr("differ"))) << c.written;
    } else {
      EXPECT_THAT(run.output, HasSubstr(c.says)) << c.written;
    }
  }
}

// A PNG or any other file given to info or decode is named for what it is; no header is read
// out of it.
TEST_F(DesTest, InfoAndDecodeSayWhatAFileIsWhenItIsNoPictureFile) {
  write_png("drawing.png", TestPicture{13, 5, 1, std::vector<uint8_t>(13 * 5, 255), {}});
  write_bytes("photo.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0});
  std::ofstream(path("notes.txt")) << "Les racines de la plante.\n";
  std::ofstream(path("leaf.svg")) << "<?xml version=\"1.0\"?>\n<svg viewBox=\"0 0 10 10\"/>\n";
  write_bytes("odd.des", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0, 0x01});
  struct Case {
    const char* file;
    const char* says;
  };
  const Case cases[] = {
      {"drawing.png", "is a PNG picture of 13 × 5 pixels, not a picture file of the program"},
      {"photo.jpg", "is a JPEG picture, not a picture file of the program"},
      {"notes.txt", "is a text file, not a picture file of the program"},
      {"leaf.svg", "is an SVG drawing, not a picture file of the program"},
      {"odd.des", "is not a picture file of the program: it does not begin as one (9 bytes)"},
  };
  for (const Case& c : cases) {
    const CommandRun info = des("info " + path(c.file));
    EXPECT_EQ(info.status, 1) << c.file;
    EXPECT_THAT(info.output, HasSubstr(c.says)) << c.file;
    EXPECT_THAT(info.output, Not(HasSubstr("marker"))) << c.file;
    const CommandRun decode = des("decode " + path(c.file) + " " + path("out.png"));
    EXPECT_EQ(decode.status, 1) << c.file << ": " << decode.output;
    EXPECT_FALSE(fs::exists(path("out.png"))) << c.file;
  }
  EXPECT_THAT(des("info " + path("drawing.png")).output,
              HasSubstr("des encode " + path("drawing.png") + " FILE.DES"));
  EXPECT_THAT(des("encode " + path("photo.jpg") + " " + path("X.DES")).output,
              HasSubstr("is a JPEG picture, not a PNG picture"));
}

// A picture in many shades of grey that comes out nearly all black or all white was a photograph
// or a shaded drawing: encode suggests --dither. A drawing in black and white is left alone.
TEST_F(DesTest, EncodeSuggestsDitherForAPictureThatLostItsShades) {
  TestPicture photo{64, 64, 1, {}, {}}, dark_drawing{64, 64, 1, {}, {}};
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      photo.bytes.push_back(static_cast<uint8_t>(50 + (x * 7 + y * 3) % 60));  // 50 to 109
      dark_drawing.bytes.push_back(x == y ? 255 : 0);
    }
  }
  write_png("photo.png", photo);
  write_png("drawing.png", dark_drawing);
  struct Case {
    const char* png;
    const char* options;
    bool hint;
  };
  const Case cases[] = {
      {"photo.png", "", true},
      {"photo.png", "--threshold 40", true},  // nearly all white
      {"photo.png", "--threshold 80", false},
      {"photo.png", "--dither", false},
      {"drawing.png", "", false},
  };
  for (const Case& c : cases) {
    const CommandRun run = des("encode " + path(c.png) + " " + path("OUT.DES") + " " + c.options);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("try again with --dither") != std::string::npos, c.hint)
        << c.png << " " << c.options << ": " << run.output;
  }
}

// info tells a teacher where each picture of the program is shown and how large it may be,
// in the words the help uses, never the names of the program's buffers.
TEST_F(DesTest, InfoSaysWhereThePictureIsShownAndHowLargeItMayBe) {
  for (const verdanis::CataloguedPicture& p : verdanis::picture_catalogue()) {
    const std::string name(p.name);
    const CommandRun run = des("info " + std::string(VERDANIS_SOURCE_DIR "/data/") + name);
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string place = "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
    EXPECT_THAT(run.output, HasSubstr(name + " is " + std::string(p.role) + ", shown at " + place))
        << run.output;
    EXPECT_THAT(run.output, HasSubstr(p.cover_width > 0 ? "it must be " : "it may be at most "))
        << name;
    EXPECT_THAT(run.output, Not(HasSubstr("buffer"))) << run.output;
  }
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

  // The reports too, the roles of the program's pictures included; the help fits a terminal.
  const std::string french = "LANG=fr_FR.UTF-8";
  TestPicture big{300, 300, 1, std::vector<uint8_t>(300 * 300, 255), {}};
  write_png("big.png", big);
  EXPECT_THAT(des("encode " + path("big.png") + " " + path("PLAN1.DES"), french).output,
              HasSubstr("PLAN1.DES est montrée en (0,0) et doit faire 201 × 200 ; la vôtre fait "
                        "300 × 300"));
  EXPECT_THAT(des("info " + std::string(VERDANIS_SOURCE_DIR "/data/pois11.des"), french).output,
              HasSubstr("pois11.des est une image de l'animation d'ouverture, montrée en (440,0)"));
  EXPECT_THAT(des("info " + path("big.png"), french).output,
              HasSubstr("est une image PNG de 300 × 300 pixels, pas un fichier d'image"));
  for (const std::string& locale : {std::string(), french}) {
    const CommandRun help = des("--help", locale);
    EXPECT_THAT(help.output, HasSubstr(locale.empty() ? "Commands:" : "Commandes :"));
    EXPECT_THAT(verdanis::testing::lines_wider_than(help.output, 79), IsEmpty()) << locale;
  }
}

}  // namespace
