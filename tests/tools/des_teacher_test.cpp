// The teacher's commands of des: list, replace, restore, and decode finding the picture the
// program shows. The teacher's own folder is one of the test's, through XDG_DATA_HOME.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/png_read.hpp"
#include "support/command_run.hpp"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using verdanis::testing::CommandRun;

// The member order is the byte order that draw appends for PNG_FORMAT_RGBA.
struct Rgba {
  uint8_t r, g, b, a;
};
// kClear is black under zero alpha, so a conversion that ignored alpha would turn it to ink.
constexpr Rgba kClear{0, 0, 0, 0}, kPaper{255, 255, 255, 255}, kInk{0, 0, 0, 255};
constexpr Rgba kSoil{139, 69, 19, 255};              // brown
// Its luminance is about 0.299 × 50 + 0.587 × 205 + 0.114 × 50 = 141, so a plain cut at 128 would
// lose the stem to white.
constexpr Rgba kStem{50, 205, 50, 255};              // a light green, brighter than mid-grey
// A row of 201 pixels needs 26 bytes, as 25 hold only 200; the whole comes to 5211.
constexpr int kPictureFileBytes = 7 + 4 + 200 * 26;  // header, size, 200 rows of 26 bytes

// A decoded picture, true where black.
struct Bits {
  int width = 0, height = 0;
  // Row by row from the top: pixel (x, y) sits at y × width + x. Nothing checks the range, so
  // callers stay inside the picture.
  std::vector<bool> black;
  bool at(int x, int y) const { return black[static_cast<size_t>(y) * width + x]; }
  // Counts the black pixels of a rectangle whose x1 and y1 are excluded: (96, 50, 104, 160) spans
  // 8 × 110 = 880 pixels.
  int count(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        n += at(x, y);
    return n;
  }
};

class DesTeacherTest : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return scratch_ / name; }
  // Only builds the path; the folder exists once a replace or the test itself has made it.
  fs::path own() const { return scratch_.path() / "data-home/verdanis"; }

  // Runs des in the scratch folder, the teacher's own folder under it.
  CommandRun des(const std::string& args, const std::string& locale = "") const {
    // The cd lets the tests pass bare names such as PLAN2.DES, and && keeps des from running
    // elsewhere if it fails. The shell splits args, so a caller quotes names that need it.
    return verdanis::testing::run_shell(
        "cd '" + scratch_.path().string() + "' && " +
        verdanis::testing::only_locale(locale + " XDG_DATA_HOME='" +
                                       (scratch_.path() / "data-home").string() + "'") +
        VERDANIS_BINARY_DIR "/des " + args);
  }

  // A drawing of `width` × `height`, pixel (x, y) of colour `colour(x, y)`, as an RGBA PNG.
  void draw(const std::string& name, int width, int height,
            const std::function<Rgba(int, int)>& colour) const {
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgba c = colour(x, y);
        bytes.insert(bytes.end(), {c.r, c.g, c.b, c.a});
      }
    png_image image;
    // libpng's simplified API wants the structure zeroed and its version set before any other use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows packed without padding, as bytes holds them. A failing ASSERT
    // leaves draw only, not the test that called it.
    ASSERT_NE(png_image_write_to_file(&image, path(name).c_str(), 0, bytes.data(), 0, nullptr), 0);
  }

  Bits decoded(const std::string& name, const std::string& options = "") const {
    const CommandRun run = des("decode " + name + " out.png " + options);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(run.status, 0) << run.output;
    const verdanis::platform::PngRead png = verdanis::platform::read_png(path("out.png"));
    Bits bits{png.image.width, png.image.height, {}};
    // The picture is black and white, so the red byte of each four-byte pixel is enough to tell
    // which.
    for (size_t i = 0; i < png.image.rgba.size(); i += 4)
      bits.black.push_back(png.image.rgba[i] < 128);
    return bits;
  }

  // GoogleTest builds a new fixture for each test, so each has its own folder and no picture
  // replaced in one is seen by another.
  verdanis::testing::ScratchDir scratch_;
};

// The black disc's width and height in a decoded picture.
std::pair<int, int> disc_extent(const Bits& bits) {
  // The bounds start inside out, so the first black pixel sets all four. With no black pixel, a
  // 201 × 480 picture gives (-201, -480), which no expected diameter matches.
  int left = bits.width, right = -1, top = bits.height, bottom = -1;
  for (int y = 0; y < bits.height; ++y)
    for (int x = 0; x < bits.width; ++x)
      if (bits.at(x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  return {right - left + 1, bottom - top + 1};
}

TEST_F(DesTeacherTest, ReplaceFitsOrCropsADrawingOfAnySizeAndACircleStaysACircle) {
  // 800 × 600 (4:3, where the bean's picture looks 201 × 480): a black disc on nothing.
  struct Case {
    const char* option;
    int radius;
    double seen_diameter;  // on the decoded picture at the screen's proportions
  };
  // The discs come out 100.5 and 160 pixels wide. The crop case needs the smaller radius: at 200
  // its disc would be 320 wide, cut off by the 201 columns.
  const Case cases[] = {
      {"--fit", 200, 400 * 201.0 / 800},   // the width fits: 201 / 800 of the drawing
      {"--crop", 100, 200 * 480.0 / 600},  // the height fills: 480 / 600
  };
  for (const Case& c : cases) {
    draw("disc.png", 800, 600, [&](int x, int y) {
      return (x - 400) * (x - 400) + (y - 300) * (y - 300) <= c.radius * c.radius ? kInk : kClear;
    });
    const CommandRun run = des("replace PLAN2.DES disc.png " + std::string(c.option));
    ASSERT_EQ(run.status, 0) << c.option << run.output;
    // The size of the drawing leaves no trace in the file: it has the place's 201 × 200 pixels
    // either way.
    EXPECT_EQ(fs::file_size(own() / "PLAN2.DES"), kPictureFileBytes) << c.option;
    const Bits bits = decoded("PLAN2.DES", "--aspect");
    ASSERT_EQ(bits.width, 201);
    ASSERT_EQ(bits.height, 480);
    const auto [width, height] = disc_extent(bits);
    // The 3% leaves about 3 pixels for the fitted disc and 4.8 for the cropped one. Each stored
    // row covers about 2.4 decoded rows, so the height cannot be exact.
    EXPECT_NEAR(width, c.seen_diameter, c.seen_diameter * 0.03) << c.option;
    EXPECT_NEAR(height, width, width * 0.03) << c.option;
    EXPECT_FALSE(bits.at(0, 0)) << c.option << ": what is transparent or around is white";
  }

  // Without --fit or --crop, a drawing of other proportions is refused and nothing changes.
  const std::vector<uint8_t> before = [&] {
    // Holds what the --crop case wrote, read before the refused command so that the two can be
    // compared byte for byte.
    std::ifstream in(own() / "PLAN2.DES", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }();
  const CommandRun refused = des("replace PLAN2.DES disc.png");
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.output, HasSubstr("the bean lesson's pictures are 201 × 200"));
  EXPECT_THAT(refused.output, HasSubstr("--fit"));
  EXPECT_THAT(refused.output, HasSubstr("--crop"));
  std::ifstream in(own() / "PLAN2.DES", std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), before);

  // A drawing of the place's proportions needs neither.
  draw("tall.png", 201, 480, [](int, int) { return kPaper; });
  // 91 rows × 2.4 is about 218, nearly square beside 198, while the drawing is more than twice as
  // tall as wide.
  EXPECT_EQ(des("replace MICRO1.DES tall.png").status, 1) << "198 × 91 looks 198 × 218";
  EXPECT_EQ(des("replace PLAN3.DES tall.png").status, 0);
}

TEST_F(DesTeacherTest, TheDefaultConversionKeepsColouredStrokesAndChoosesDotsForShades) {
  // 201 × 480: brown soil below, a light green stem, black outline of a seed, on white.
  draw("plant.png", 201, 480, [](int x, int y) {
    // Tested first, so the stem ends where the soil begins. The seed's outline spans x 30 to 90
    // and does not touch the stem at 95.
    if (y >= 400) return kSoil;
    if (x >= 95 && x < 105 && y >= 100) return kStem;
    const int dx = x - 60, dy = y - 100;
    if (dx * dx + dy * dy <= 30 * 30 && dx * dx + dy * dy >= 25 * 25) return kInk;
    return kPaper;
  });
  const CommandRun run = des("replace PLAN1.DES plant.png");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("few shades"));
  const Bits bits = decoded("PLAN1.DES");  // 201 × 200; the soil from row 400 / 2.4 ≈ 167
  // Starts at row 170, a little below the soil's edge, and asks for 5728 of the 6030 pixels.
  EXPECT_GE(bits.count(0, 170, 201, 200), 201 * 30 * 95 / 100) << "the soil";
  // One column is left out on each side of the stem, whose edges may blur. Rows 50 to 159 come
  // from the drawing's 120 to 383, clear of its top and of the soil.
  EXPECT_GE(bits.count(96, 50, 104, 160), 8 * 110 * 95 / 100) << "the stem";
  EXPECT_LE(bits.count(120, 50, 200, 160), 80 * 110 / 100) << "the paper stays white";

  // A photograph: shades everywhere, rendered as dots, which des says.
  draw("photo.png", 201, 480, [](int x, int y) {
    // Levels run from 40 to 219 along the diagonals, on both sides of mid-grey.
    const uint8_t level = static_cast<uint8_t>(40 + (x + y) % 180);
    return Rgba{level, level, level, 255};
  });
  const CommandRun photo = des("replace PLAN1.DES photo.png");
  ASSERT_EQ(photo.status, 0) << photo.output;
  EXPECT_THAT(photo.output, HasSubstr("dithering"));
  const Bits dots = decoded("PLAN1.DES");
  const int black = dots.count(0, 0, 201, 200);
  // Black must cover between 8040 and 32160 of the 40200 pixels, which rules out a picture gone
  // almost wholly black or white.
  EXPECT_GT(black, 201 * 200 / 5);
  EXPECT_LT(black, 201 * 200 * 4 / 5);
}

TEST_F(DesTeacherTest, ListAndDecodeTellWhichPictureTheProgramShowsAndRestoreTakesItAway) {
  struct Case {
    const char* locale;
    const char* plan2;
    const char* replaced;
  };
  const Case cases[] = {
      {"", "PLAN2.DES — bean germination, picture 2\n    201 × 200 on the screen, 201 × 480",
       "replaced by yours"},
      {"LANG=fr_FR.UTF-8",
       "PLAN2.DES — germination du haricot, image 2\n    201 × 200 à l'écran, 201 × 480",
       "remplacée par la vôtre"},
  };
  draw("tall.png", 201, 480, [](int x, int) { return x < 100 ? kInk : kPaper; });
  for (const Case& c : cases) {
    EXPECT_THAT(des("list", c.locale).output, HasSubstr(c.plan2)) << c.locale;
    // Holds for the second locale only because the first pass ends by restoring PLAN2.DES.
    EXPECT_THAT(des("list", c.locale).output, Not(HasSubstr(c.replaced))) << c.locale;
    ASSERT_EQ(des("replace PLAN2.DES tall.png", c.locale).status, 0);
    const std::string listed = des("list", c.locale).output;
    // The text from one name to the next is PLAN2.DES's own entry, which relies on the list giving
    // PLAN3.DES after it.
    const size_t plan2 = listed.find("PLAN2.DES"), plan3 = listed.find("PLAN3.DES");
    EXPECT_NE(listed.substr(plan2, plan3 - plan2).find(c.replaced), std::string::npos)
        << c.locale << listed;
    // The first and last occurrence coincide, so the phrase appears once in the whole list.
    EXPECT_EQ(listed.find(c.replaced), listed.rfind(c.replaced)) << "PLAN2.DES alone";

    // decode finds it in the teacher's folder and says so; a file here comes first.
    const CommandRun found = des("decode PLAN2.DES out.png", c.locale);
    EXPECT_EQ(found.status, 0) << found.output;
    EXPECT_THAT(found.output, HasSubstr(own().string()));
    // Column 10 lies in the drawing's inked left part, so black here shows that the teacher's
    // picture was decoded.
    EXPECT_TRUE(decoded("PLAN2.DES").at(10, 10));
    EXPECT_EQ(des("restore PLAN2.DES", c.locale).status, 0);
    EXPECT_FALSE(fs::exists(own() / "PLAN2.DES"));
    EXPECT_EQ(des("restore PLAN2.DES", c.locale).status, 1) << "nothing left to restore";
  }
  ASSERT_EQ(des("replace PLAN2.DES tall.png").status, 0);
  ASSERT_EQ(des("replace pois55.des tall.png --fit").status, 1) << "no installed frame here";
  ASSERT_EQ(des("replace POIS1.DES tall.png").status, 0);
  // PLAN2.DES now exists both here and in the teacher's folder; the output must not name that
  // folder, since the local file wins.
  fs::copy_file(own() / "POIS1.DES", path("PLAN2.DES"));
  EXPECT_THAT(des("decode PLAN2.DES out.png").output, Not(HasSubstr(own().string())));
  EXPECT_EQ(des("restore --all").status, 0);
  // Both PLAN2.DES and POIS1.DES are gone but the folder stays: is_empty would throw if it were
  // missing.
  EXPECT_TRUE(fs::is_empty(own()));
}

TEST_F(DesTeacherTest, ANameThatIsNotOneOfThePicturesIsRefusedAndNothingIsWrittenOrRemoved) {
  draw("tall.png", 201, 480, [](int, int) { return kPaper; });
  fs::create_directories(own());
  // The temporary stream closes at the end of the statement, so the text is on disk before des
  // runs.
  std::ofstream(own() / "NOTES.TXT") << "a teacher's notes";
  std::ofstream(path("PLAN2.DES")) << "not to be touched";
  // A parent folder, an absolute path, a file that is no picture, a subfolder and a bare parent:
  // two of them end in a valid picture name, so checking the last part alone would not do.
  for (const std::string& name :
       {std::string("../PLAN2.DES"), path("PLAN2.DES"), std::string("NOTES.TXT"),
        std::string("verdanis/PLAN2.DES"), std::string("..")}) {
    const CommandRun replaced = des("replace '" + name + "' tall.png");
    // Status 2 marks a wrong command, unlike the 1 given for a drawing that does not suit its
    // place.
    EXPECT_EQ(replaced.status, 2) << name << replaced.output;
    EXPECT_THAT(replaced.output, HasSubstr("des list")) << name;
    EXPECT_EQ(des("restore '" + name + "'").status, 2) << name;
  }
  // -A lists hidden files too, so a leftover under a dotted name would also fail this.
  EXPECT_EQ(verdanis::testing::run_shell("ls -A '" + own().string() + "'").output, "NOTES.TXT\n");
  // The 17 bytes of "not to be touched", written without a newline.
  EXPECT_EQ(fs::file_size(path("PLAN2.DES")), 17u);
}

}  // namespace
