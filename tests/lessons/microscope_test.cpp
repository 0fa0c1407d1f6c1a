#include "lessons/microscope.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "lessons/labelled_diagram.hpp"
#include "lessons/lesson_picture_fixture.hpp"
#include "lessons/panel.hpp"

namespace verdanis::testing {
namespace {

struct CardLine {
  int row;
  std::string text;  // from column 23
};
struct LeaderEnd {
  int x, y, colour;
};
struct View {
  int picture;
  std::string file;
  int shown_flag, loaded_flag, last_view;
  std::vector<CardLine> lines;
  std::vector<LeaderEnd> ends;
};

const std::vector<CardLine> kSeedParts = {{9, " Petites"},
                                          {10, " feuilles de"},
                                          {11, " la gemmule"},
                                          {13, " Tigelle   "},
                                          {15, " Radicule  "},
                                          {17,
                                           " Cotyl\x82"
                                           "don"}};
const std::vector<CardLine> kRootTip = {{6, "  Racine"},        {9, " Zone   "},
                                        {10, " pilif\x82re. "}, {11, " (Poils     "},
                                        {12, " absorbants)"},   {15, " Coiffe    "}};

std::vector<CardLine> seed(const char* kind) {
  std::vector<CardLine> lines = {{6, "Coupe  d'un"}, {7, kind}};
  lines.insert(lines.end(), kSeedParts.begin(), kSeedParts.end());
  return lines;
}

void PrintTo(const View& v, std::ostream* os) {
  *os << "picture " << v.picture;
}

const std::vector<View>& views() {
  static const std::vector<View> kViews = {
      {1,
       "MICRO1.DES",
       LessonState::kBeanSection,
       LessonState::kSeedPicture,
       1,
       seed("  haricot "),
       {{380, 86, 0}, {320, 102, 0}, {320, 118, 0}, {341, 128, 0}}},
      {3,
       "MICRO2.DES",
       LessonState::kRootTip,
       LessonState::kRootPicture,
       3,
       kRootTip,
       {{360, 94, 0}, {320, 118, 0}}},
      {5,
       "MICRO3.DES",
       LessonState::kPeaSection,
       LessonState::kSeedPicture,
       5,
       seed("   pois"),
       {{394, 86, 0}, {320, 102, 1}, {318, 118, 0}, {361, 128, 0}}},
      {7,
       "MICRO2.DES",
       LessonState::kRootTip,
       LessonState::kRootPicture,
       3,
       kRootTip,
       {{360, 94, 0}, {320, 118, 0}}},
      {8,
       "MICRO4.DES",
       LessonState::kNodule,
       LessonState::kNodulePicture,
       8,
       {{7, " Nodosit\x82  "},
        {9, "Ces  petites"},
        {10, "boules con-"},
        {11, "tiennent des"},
        {12, "microbes qui"},
        {13, "utilisent"},
        {14, "l'azote de "},
        {15, "l'air pour "},
        {16, "fabriquer   "},
        {17, "des mati\x8ares"},
        {18,
         "azot\x82"
         "es.   "}},
       {{370, 90, 1}}},
  };
  return kViews;
}

class MicroscopeViewTest : public LessonPictureTest, public ::testing::WithParamInterface<View> {};

TEST_P(MicroscopeViewTest, ShowsThePictureAndItsCardThenHidesThem) {
  const View& v = GetParam();
  show_picture(v.picture);
  lesson().diagram_shown = 1;
  const Pixels before = pixels();

  toggle_microscope_view(program);
  EXPECT_EQ(console.error_count(), 0);
  EXPECT_EQ(traced("file " + v.file + " found"), 1);
  EXPECT_EQ(files_read(), 1);
  EXPECT_EQ(lesson().micro_shown[v.shown_flag], 1);
  EXPECT_EQ(lesson().micro_loaded[v.loaded_flag], 1);
  EXPECT_EQ(lesson().last_micro_view, v.last_view);
  EXPECT_EQ(lesson().diagram_shown, 1) << "the diagram flag is left alone";

  EXPECT_EQ(card_text(4, 24, 10), "MICROSCOPE");
  for (int row = 5; row <= 19; ++row) {
    std::string expected;
    for (const CardLine& line : v.lines)
      if (line.row == row) expected = line.text;
    EXPECT_TRUE(card_row_reads(row, 23, 12, expected)) << "row " << row;
  }
  // Right of the leader lines the screen shows the file's picture.
  const Pixels file = file_picture(v.file);
  int wrong = 0;
  for (int y = 54; y <= 144; ++y)
    for (int x = 400; x <= 477; ++x)
      wrong += pixel(x, y) != file[y * 640 + x];
  EXPECT_EQ(wrong, 0);
  for (const LeaderEnd& end : v.ends) {
    EXPECT_EQ(pixel(end.x, end.y), end.colour) << end.x << "," << end.y;
    EXPECT_TRUE(ends_on_a_part(file, end.x, end.y, end.colour)) << end.x << "," << end.y;
  }
  const Pixels shown = pixels();

  toggle_microscope_view(program);
  EXPECT_TRUE(changed_since(before).empty()) << "hiding puts back what was there";
  EXPECT_EQ(lesson().micro_shown[v.shown_flag], 0);
  EXPECT_EQ(lesson().micro_loaded[v.loaded_flag], 1);

  // Shown again from its buffer, without reading the file.
  toggle_microscope_view(program);
  EXPECT_EQ(files_read(), 1);
  EXPECT_TRUE(changed_since(shown).empty());
  EXPECT_EQ(console.error_count(), 0);
}

// A shown flag left at 1 by an earlier visit, with last_micro_view cleared: the first choice
// only hides (nothing to see), the second shows the view. The screen saved under a microscope
// picture in that earlier visit is not put back.
TEST_P(MicroscopeViewTest, AFlagLeftFromAnEarlierVisitMakesTheFirstChoiceOnlyHide) {
  const View& v = GetParam();
  console.draw_line(280, 54, 477, 144, 1, LineKind::FilledBox);
  console.grab_block(280, 54, 477, 144, buffers().micro_backing_buffer);
  show_picture(v.picture);
  lesson().micro_shown[v.shown_flag] = 1;
  lesson().last_micro_view = 0;
  const Pixels before = pixels();

  toggle_microscope_view(program);
  EXPECT_TRUE(changed_since(before).empty());
  EXPECT_EQ(lesson().micro_shown[v.shown_flag], 0);
  EXPECT_EQ(files_read(), 0);

  toggle_microscope_view(program);
  EXPECT_EQ(lesson().micro_shown[v.shown_flag], 1);
  EXPECT_EQ(files_read(), 1);
  EXPECT_EQ(card_text(4, 24, 10), "MICROSCOPE");
}

// The view replaces a diagram card on the screen; the card's flag stays as it was.
TEST_P(MicroscopeViewTest, ReplacesTheDiagramCard) {
  const View& v = GetParam();
  show_picture(v.picture);
  const Pixels before = pixels();
  lesson().diagram_shown = 1;
  draw_labelled_diagram(program);
  toggle_microscope_view(program);
  EXPECT_EQ(card_text(4, 24, 10), "MICROSCOPE");
  EXPECT_EQ(lesson().diagram_shown, 1);
  toggle_microscope_view(program);
  EXPECT_TRUE(same_in(before, 110, 20, 477, 160)) << "neither card nor picture is left";
}

std::string view_name(const ::testing::TestParamInfo<View>& param) {
  return "Picture" + std::to_string(param.param.picture);
}

INSTANTIATE_TEST_SUITE_P(FourViews, MicroscopeViewTest, ::testing::ValuesIn(views()), view_name);

using MicroscopeTest = LessonPictureTest;

TEST_F(MicroscopeTest, PicturesWithoutAViewOnlyChirp) {
  for (int picture : {2, 4, 6}) {
    SCOPED_TRACE("picture " + std::to_string(picture));
    show_picture(picture);
    lesson().micro_shown = {1, 1, 1, 1};
    const LessonState state = lesson();
    const Pixels before = pixels();
    toggle_microscope_view(program);
    EXPECT_EQ(tones(), chirp());
    EXPECT_TRUE(changed_since(before).empty());
    EXPECT_EQ(lesson().micro_shown, state.micro_shown);
    EXPECT_EQ(lesson().micro_loaded, state.micro_loaded);
    EXPECT_EQ(files_read(), 0);
  }
}

// The root tip's picture is read once a visit, on either lesson's root picture, until the
// loaded flags are cleared (as the main menu does).
TEST_F(MicroscopeTest, TheRootTipIsReadOnceAVisit) {
  int reads = 0;
  for (int picture : {3, 7, 3}) {
    show_picture(picture);
    toggle_microscope_view(program);
    reads += traced("file MICRO2.DES found");
    toggle_microscope_view(program);
  }
  EXPECT_EQ(reads, 1);
  lesson().micro_loaded = {0, 0, 0};
  show_picture(7);
  toggle_microscope_view(program);
  EXPECT_EQ(traced("file MICRO2.DES found"), 1);
}

// Leaving a picture puts the overlay backing back, then the screen saved under the microscope
// picture. On the first root-tip show of a visit that screen is saved again after the diagram
// card has gone; otherwise it still holds the card's inverted last column, which stays.
TEST_F(MicroscopeTest, OnlyTheFirstRootTipShowSavesTheScreenAgainWithoutTheCard) {
  struct Case {
    int picture;
    bool loaded_before;
    bool column_left;
  };
  const std::vector<Case> cases = {
      {3, false, false}, {7, false, false}, {3, true, true}, {1, false, true}, {8, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("picture " + std::to_string(c.picture) + (c.loaded_before ? " loaded" : ""));
    lesson().micro_loaded = {c.loaded_before, c.loaded_before, c.loaded_before};
    show_picture(c.picture);
    const Pixels before = pixels();
    lesson().diagram_shown = 1;
    draw_labelled_diagram(program);
    toggle_microscope_view(program);
    put_overlay_backing(program);
    remove_microscope_picture(program);
    int column = 0, elsewhere = 0;
    for (Point p : changed_since(before)) {
      if (p.x < kOverlayArea.x1) continue;  // stroke ends of the diagram
      if (p.x == kCard.x2 && p.y >= 54 && p.y <= 144) {
        ++column;
      } else {
        ++elsewhere;
      }
    }
    EXPECT_EQ(elsewhere, 0);
    if (c.column_left) {
      EXPECT_GT(column, 80);
    } else {
      EXPECT_EQ(column, 0);
    }
  }
}

// Restoring puts the microscope picture itself back, over the column the backing took.
TEST_F(MicroscopeTest, RestoringPutsThePictureBackOnlyWhileTheViewIsShown) {
  show_picture(8);
  toggle_microscope_view(program);
  put_overlay_backing(program);
  restore_microscope_picture(program);
  EXPECT_TRUE(same_in(file_picture("MICRO4.DES"), 280, 54, 477, 144));
  toggle_microscope_view(program);
  const Pixels hidden = pixels();
  restore_microscope_picture(program);
  EXPECT_TRUE(changed_since(hidden).empty());
}

// The error is raised where the file is read (and, with no picture in the buffer, where it is
// put); the view goes on with what the buffer holds.
TEST_F(MicroscopeTest, AMissingOrDamagedPictureFileIsReportedAndTheViewGoesOn) {
  struct Case {
    std::vector<uint8_t> file;  // empty: no file
    std::vector<int> errors;
  };
  const std::vector<Case> cases = {
      {{}, {kFileNotFound, kInvalidCall}},
      // Data cut off; saved from 3A7C:0010, which plays no part.
      {{0xFD, 0x7C, 0x3A, 0x10, 0x00, 0x40, 0x12, 198, 0, 91}, {kBadFileLength}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.errors.front());
    lesson().micro_loaded = {0, 0, 0};
    lesson().micro_shown = {0, 0, 0, 0};
    show_picture(3);
    platform.set_data_dir("");
    if (!c.file.empty()) platform.add_file("MICRO2.DES", c.file);
    toggle_microscope_view(program);
    std::vector<int> raised;
    for (const std::string& line : platform.trace_lines) {
      const size_t at = line.find(" error ");
      if (at != std::string::npos) raised.push_back(std::stoi(line.substr(at + 7)));
    }
    EXPECT_EQ(raised, c.errors);
    EXPECT_EQ(card_text(4, 24, 10), "MICROSCOPE");
    toggle_microscope_view(program);
    toggle_microscope_view(program);
    EXPECT_EQ(lesson().micro_shown[LessonState::kRootTip], 1);
    EXPECT_EQ(files_read(), 1);
    platform.set_data_dir(VERDANIS_SOURCE_DIR "/data");
  }
}

}  // namespace
}  // namespace verdanis::testing
