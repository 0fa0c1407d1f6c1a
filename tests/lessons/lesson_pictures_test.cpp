// The two lessons' picture sequences: which files are read when, the text boxes, the end of a
// lesson and a picture file that is missing.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lessons/lesson_fixture.hpp"
#include "support/picture_files.hpp"

namespace verdanis::testing {
namespace {

using Files = std::vector<std::string>;
const Files kBeanFiles = {"PLAN1.DES", "PLAN2.DES", "PLAN3.DES", "PLAN4.DES"};
const Files kPeaFiles = {"POIS1.DES", "POIS2.DES", "POIS4.DES", "POIS5.DES"};

// From the cursor on "<": back one picture and the cursor on "<" again.
const std::initializer_list<KeyEvent> kBackOne = {kRight, kRight, kEnter, kLeft, kLeft};

struct LessonCase {
  const char* name;
  bool pea;
  int first_picture;
  const Files* files;
};

class LessonFilesTest : public LessonTest, public ::testing::WithParamInterface<LessonCase> {};

TEST_P(LessonFilesTest, FirstVisitReadsEachFileOnArrivalAndNeverAgain) {
  const LessonCase& lesson = GetParam();
  lesson.pea ? open_pea() : open_bean();
  const Files& all = *lesson.files;
  for (int step = 1; step <= 4; ++step) {
    then([&, step] {
      EXPECT_EQ(picture(), lesson.first_picture + step - 1);
      EXPECT_EQ(files_read(), Files(all.begin(), all.begin() + step)) << step;
    });
    if (step < 4) press({kEnter});
  }
  // Back to the first picture, forward to the last, and back again: nothing more is read.
  for (int i = 0; i < 3; ++i)
    press(kBackOne);
  then([&] { EXPECT_EQ(picture(), lesson.first_picture); });
  press({kEnter, kEnter, kEnter});
  then([&] { EXPECT_EQ(picture(), lesson.first_picture + 3); });
  press(kBackOne);
  then([&] {
    EXPECT_EQ(picture(), lesson.first_picture + 2);
    EXPECT_EQ(files_read(), all);
  });
  run();
  EXPECT_EQ(console.error_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothLessons, LessonFilesTest,
                         ::testing::Values(LessonCase{"Bean", false, 1, &kBeanFiles},
                                           LessonCase{"Pea", true, 5, &kPeaFiles}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Visits through the main menu, each as far as some picture: what each visit reads.
TEST_F(LessonTest, TheMainMenuForgetsTheBeanPicturesAndTheBeanLessonThePeaOnes) {
  struct Visit {
    bool pea;
    int pictures;  // seen on the visit, from the first
    Files reads;
  };
  const std::vector<Visit> visits = {
      {true, 3, {"POIS1.DES", "POIS2.DES", "POIS4.DES"}},
      {true, 4, {"POIS5.DES"}},  // the pea pictures survive the main menu
      {false, 2, {"PLAN1.DES", "PLAN2.DES"}},
      {false, 2, {"PLAN1.DES", "PLAN2.DES"}},  // the bean pictures do not
      {true, 4, kPeaFiles},                    // after the bean lesson, all read again
  };
  size_t before = 0;
  for (const Visit& v : visits) {
    v.pea ? open_pea() : open_bean();
    for (int n = 1; n < v.pictures; ++n)
      press({kEnter});
    then([&, before_visit = &before] {
      const Files all = files_read();
      EXPECT_EQ(Files(all.begin() + static_cast<long>(*before_visit), all.end()), v.reads);
      *before_visit = all.size();
    });
    back_to_main_menu_from_first_item();
  }
  run();
}

TEST_F(LessonTest, NextOnTheLastPictureChirpsAndStaysUntilThePupilGoesBack) {
  open_bean();
  press({kEnter, kEnter, kEnter});
  int chirps_on_arrival = 0;
  then([&] {
    EXPECT_EQ(picture(), 4);
    chirps_on_arrival = chirps();
  });
  press({kEnter, kEnter});
  then([&] {
    EXPECT_EQ(picture(), 4);
    EXPECT_EQ(chirps(), chirps_on_arrival + 2);
    EXPECT_EQ(label(), " ................");
    EXPECT_EQ(graphics_text(frame(), 14, 37, 28),
              "La germination est termin\x82"
              "e.");
  });
  press(kBackOne);
  then([&] { EXPECT_EQ(picture(), 3); });
  press({kEnter});
  then([&] { EXPECT_EQ(picture(), 4); });
  run();
}

// The title, the first line and the last line of each picture's text, where they stand.
TEST_F(LessonTest, EachPictureShowsItsTextInItsBox) {
  struct Line {
    int row, column;
    std::string text;
  };
  struct PictureText {
    int picture;
    std::vector<Line> lines;
  };
  const std::vector<PictureText> pictures = {
      {1,
       {{1, 44, " GERMINATION EPIGEE "},
        {3, 35, "  Pendant la croissance de la tigelle,"},
        {6, 35, "  haricot. "}}},
      {2,
       {{8, 40,
         "La peau de la graine \x82"
         "clate et la"},
        {11, 40, "couvrir de poils absorbants."}}},
      {3, {{13, 41, "La tigelle  grandit  en  poussant"}, {16, 41, "apparaissent."}}},
      {4,
       {{10, 37,
         "Les cotyl\x82"
         "dons fournissent l'alimentation"},
        {14, 37,
         "La germination est termin\x82"
         "e."}}},
      {5,
       {{1, 44, " GERMINATION HYPOGEE"},
        {3, 35,
         "  Les cotyl\x82"
         "dons restent enterr\x82s dans"},
        {5, 35, "  du petit pois.                      "}}},
      {6, {{8, 40, "La plantule  va se d\x82velopper. La"}, {11, 40, "racine.                  "}}},
      {7,
       {{13, 41,
         "La tigelle grandit.Les cotyl\x82"
         "dons"},
        {15, 41, "des radicelles apparaissent."}}},
      {8,
       {{11, 37,
         "Les  cotyl\x82"
         "dons  vont, petit \x85  petit  se"},
        {14, 37, "flures: ce sont des nodosit\x82s.    "}}},
  };
  for (const PictureText& p : pictures) {
    if (p.picture == 5) {
      back_to_main_menu_from_first_item();
      open_pea();
    } else if (p.picture != 1) {
      press({kEnter});
    } else {
      open_bean();
    }
    then([&] {
      ASSERT_EQ(picture(), p.picture);
      for (const Line& l : p.lines) {
        EXPECT_EQ(graphics_text(frame(), l.row, l.column, static_cast<int>(l.text.size())), l.text)
            << "picture " << p.picture << " row " << l.row;
      }
    });
  }
  // Below the last line of pictures 7 and 8 the box is empty.
  then([&] { EXPECT_EQ(graphics_text(frame(), 15, 37, 41), std::string(41, ' ')); });
  run();
}

TEST_F(LessonTest, TheBoxesCascadeBecauseTheScreenIsNeverCleared) {
  open_bean();
  press({kEnter});
  then([&] {
    // Box A's frame top stays; box B's cleared rectangle took its bottom shadow but for the
    // part left of B.
    EXPECT_EQ(frame().pixel(300, 1), 1);
    EXPECT_EQ(frame().pixel(265, 53), 1);
    EXPECT_EQ(frame().pixel(400, 53), 0);
    EXPECT_EQ(frame().pixel(400, 48), 1);  // box B's frame top
  });
  press({kRight, kRight, kEnter});
  then([&] {
    EXPECT_EQ(picture(), 1);
    // Box A again, over the top of box B: B's top line is gone inside A's rectangle only.
    EXPECT_EQ(frame().pixel(400, 53), 1);
    EXPECT_EQ(frame().pixel(400, 48), 0);
    EXPECT_EQ(frame().pixel(608, 48), 1);
    EXPECT_EQ(frame().pixel(614, 70), 1);  // B's right shadow below A
  });
  run();
}

// Each missing file shows the error box twice: for the file, then for putting the load buffer
// that it left empty. A key closes each box, and the lesson goes on.
TEST_F(LessonTest, AMissingPictureRaisesItsNumberAndTheLessonGoesOn) {
  platform.set_data_dir(VERDANIS_SOURCE_DIR "/no-such-folder");
  open_bean();
  then([&] { EXPECT_EQ(console.last_error(), 53); });
  press({kEsc, kEsc});
  then([&] {
    EXPECT_EQ(picture(), 1);
    EXPECT_EQ(graphics_text(frame(), 1, 44, 20), " GERMINATION EPIGEE ");
    EXPECT_EQ(label(), " Image   suivante");
  });
  press({kEnter, kEsc, kEsc});
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(files_read(), (Files{"PLAN1.DES", "PLAN2.DES"}));
    EXPECT_EQ(label(), " Image   suivante");
  });
  run();
  int not_found = 0;
  for (const std::string& line : platform.trace_lines)
    not_found += line.ends_with("error 53");
  EXPECT_EQ(not_found, 2);
}

// The keys that end the two boxes stay queued for the lesson menu that follows them: ENTER
// there moves on to the next picture without another key.
TEST_F(LessonTest, TheKeyThatEndsAnErrorBoxActsOnTheLessonMenu) {
  platform.set_data_dir("");
  add_picture_files(platform, {"PLAN1.DES"});
  open_bean();
  press({typed(' '), kEnter});  // the missing file's box, then that of the empty buffer's put
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(files_read(), (Files{"PLAN1.DES", "PLAN2.DES"}));
  });
  run();
}

// One file missing, one cut short: each is reported once, where it is read, and the picture
// step goes on with what the load buffer holds: the picture before it, or the part of the file
// that was there over the rest of that picture. Neither file is read again on the way back.
TEST_F(LessonTest, APictureStepGoesOnWithWhatTheLoadBufferHolds) {
  auto file = [](const char* name) {
    std::ifstream in(std::string(VERDANIS_SOURCE_DIR "/data/") + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  };
  // The picture area as a file shows it put at the top left corner of a screen of its own.
  auto area_of = [](const std::vector<uint8_t>& bytes) {
    platform::HeadlessPlatform own;
    own.add_file("P.DES", bytes);
    Console c(own);
    c.set_mode(GraphicsMode);
    ImageBuffer buffer(ImageBuffers::kLoadBytes);
    c.load_picture("P.DES", buffer);
    c.put_block(0, 0, buffer, PutAction::Copy);
    return pixel_rows(c.screen().frame, 0, 0, 201, 200);
  };
  const std::vector<uint8_t> plan1 = file("PLAN1.DES"), plan3 = file("PLAN3.DES");
  constexpr size_t kKept = 7 + 2000;  // the header and 2000 bytes: the rows above y = 76
  platform.set_data_dir("");
  platform.add_file("PLAN1.DES", plan1);
  platform.add_file("PLAN3.DES", std::vector<uint8_t>(plan3.begin(), plan3.begin() + kKept));
  platform.add_file("PLAN4.DES", file("PLAN4.DES"));
  using Rows = std::vector<std::string>;
  const Rows first = area_of(plan1), third = area_of(plan3);
  auto shown = [&] { return pixel_rows(frame(), 0, 0, 201, 200); };
  auto errors = [&] {
    std::vector<int> raised;
    for (const std::string& line : platform.trace_lines) {
      const size_t at = line.find(" error ");
      if (at != std::string::npos) raised.push_back(std::stoi(line.substr(at + 7)));
    }
    return raised;
  };

  open_bean();
  press({kEnter, kEsc});  // the error box for PLAN2.DES; the menu ignores the key that closed it
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(errors(), std::vector<int>{kFileNotFound});
    EXPECT_EQ(shown(), first);
  });
  press({kEnter, kEsc});
  then([&] {
    EXPECT_EQ(picture(), 3);
    EXPECT_EQ(errors(), (std::vector<int>{kFileNotFound, kBadFileLength}));
    const Rows area = shown();
    EXPECT_EQ(Rows(area.begin(), area.begin() + 76), Rows(third.begin(), third.begin() + 76));
    EXPECT_EQ(Rows(area.begin() + 77, area.end()), Rows(first.begin() + 77, first.end()));
    EXPECT_NE(third, first);
  });
  press({kEnter});
  press(kBackOne);
  press(kBackOne);
  then([&] {
    EXPECT_EQ(picture(), 2);
    EXPECT_EQ(shown(), first);
  });
  press({kEnter, kEnter});
  then([&] {
    EXPECT_EQ(picture(), 4);
    EXPECT_EQ(files_read(), (Files{"PLAN1.DES", "PLAN2.DES", "PLAN3.DES", "PLAN4.DES"}));
    EXPECT_EQ(errors().size(), 2u);
  });
  run();
}

}  // namespace
}  // namespace verdanis::testing
