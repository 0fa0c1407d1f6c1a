#include <functional>
#include <string>
#include <vector>

#include "screen_base/error_trap_data.hpp"
#include "support/graphics_text.hpp"
#include "support/picture_files.hpp"
#include "support/program_fixture.hpp"

namespace verdanis::testing {
namespace {

// What a box shows: "list", "number N", or "none".
std::string box_on_screen(const platform::Frame& f) {
  const bool white = f.pixel(160, 32) == 1 && f.pixel(472, 104) == 1 && f.pixel(161, 103) == 1;
  if (f.mode != platform::DisplayMode::Graphics || !white) return "none";
  if (graphics_text(f, 6, 21, 39, true) == std::string(error_box::kFileList[0])) return "list";
  if (graphics_text(f, 10, 30, 17, true) != " Erreur DOS N\xf8 : ") return "none";
  std::string number = graphics_text(f, 10, 47, 4, true);
  number.erase(number.find_last_not_of(' ') + 1);
  return "number" + number;  // the number keeps its leading space
}

int count_lines(const std::vector<std::string>& lines, const std::string& end) {
  int n = 0;
  for (const std::string& line : lines)
    n += line.ends_with(end);
  return n;
}

class ErrorTrapTest : public ProgramTest {};

TEST_F(ErrorTrapTest, EachFailureShowsItsBoxAndWaitsForAKeyThatStaysQueued) {
  struct Case {
    const char* what;
    std::function<void(Program&)> fail;
    std::string box;
  };
  const std::vector<Case> cases = {
      {"missing file",
       [](Program& p) { p.console.load_picture("ABSENT.DES", p.buffers->load_buffer); }, "list"},
      {"empty block",
       [](Program& p) { p.console.put_block(0, 0, p.buffers->load_buffer, PutAction::Copy); },
       "number 5"},
      {"bad name", [](Program& p) { p.console.load_picture("../X.DES", p.buffers->load_buffer); },
       "number 64"},
      {"on the text screen",
       [](Program& p) {
         p.console.set_mode(TextMode);
         p.console.run_figure("U1");  // a graphics operation: 5, and the box's own screen
       },
       "number 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessPlatform local;
    Console console_here(local);
    Program p(console_here);
    std::string seen, after;
    int64_t returned_ms = -1;
    local.call_at(1000, [&] { seen = box_on_screen(*local.frame()); });
    local.press_at(2000, {Key::Character, 'x'});
    local.end_at(5000, -1);
    run_to_exit([&] {
      prepare_program(p);
      c.fail(p);
      returned_ms = local.now_ms();
      after = console_here.poll_key();
    });
    EXPECT_EQ(seen, c.box);
    EXPECT_EQ(returned_ms, 2000);                     // the key ended the wait ...
    EXPECT_EQ(after, "x");                            // ... and is read by the screen that goes on
    EXPECT_EQ(box_on_screen(*local.frame()), c.box);  // the box stays until drawn over
    EXPECT_EQ(count_lines(local.trace_lines, "sound note 999 7"), 1);
  }
}

TEST_F(ErrorTrapTest, BoxGeometryAndTheWaitWithoutAKey) {
  int64_t returned_ms = -1;
  EXPECT_EQ(run_screen(40,
                       [&] {
                         console.raise(76);
                         returned_ms = platform.now_ms();
                       }),
            -2);
  EXPECT_NEAR(returned_ms, 30000, 100);  // 546 ticks of the clock after the chirp
  EXPECT_EQ(box_on_screen(frame()), "number 76");
  const struct {
    int x, y, white;
  } corners[] = {{160, 32, 1}, {472, 32, 1},  {160, 104, 1}, {472, 104, 1},
                 {159, 32, 0}, {473, 104, 0}, {160, 31, 0},  {472, 105, 0}};
  for (const auto& p : corners)
    EXPECT_EQ(frame().pixel(p.x, p.y), p.white) << p.x << "," << p.y;
  const std::vector<std::string> chirp = {"sound note 999 7", "sound note 899 7",
                                          "sound note 799 7", "sound note 699 7",
                                          "sound note 599 7"};
  std::vector<std::string> sounds;
  for (const std::string& line : platform.trace_lines)
    if (line.find(" sound ") != std::string::npos)
      sounds.push_back(line.substr(line.find("sound")));
  EXPECT_EQ(sounds, chirp);
}

TEST_F(ErrorTrapTest, AFailureInsideATrapHandlerRunDuringTheBoxOpensNoSecondBox) {
  // F10 ends the box's wait and its handler runs before the box returns; the handler's failing
  // put does nothing and shows no box. The next failure shows its own box again.
  bool handler_ran = false;
  console.bind_key_trap(TrapKey::F10, [&] {
    handler_ran = true;
    console.put_block(0, 0, program.buffers->panel_buffer, PutAction::Copy);
  });
  key_at(1.0, Key::F10);
  std::string during;
  at(1.5, [&] { during = box_on_screen(frame()); });
  run_screen(2, [&] {
    console.arm_key_trap(TrapKey::F10);
    console.load_picture("ABSENT.DES", program.buffers->load_buffer);
    console.raise(57);
  });
  EXPECT_TRUE(handler_ran);
  EXPECT_EQ(during, "number 57");
  EXPECT_EQ(count_lines(platform.trace_lines, "sound note 999 7"), 2);
  EXPECT_EQ(count_lines(platform.trace_lines, "error 5"), 1);  // traced all the same
}

// The start without some of the picture files: which boxes come, in order, each ended by a key
// half a second after it opened or by its wait of 30 s; and then the title runs.
TEST_F(ErrorTrapTest, StartWithMissingPicturesShowsEachBoxThenTheTitle) {
  const std::vector<std::string_view> all = {
      "phytover.DES", "pois11.des", "pois22.des", "pois44.des", "pois55.des", "PLAN1.DES",
      "PLAN2.DES",    "PLAN3.DES",  "PLAN4.DES",  "POIS1.DES",  "POIS2.DES",  "POIS4.DES",
      "POIS5.DES",    "MICRO1.DES", "MICRO2.DES", "MICRO3.DES", "MICRO4.DES", "VERDANIS.DES"};
  struct Case {
    std::vector<std::string_view> missing;
    double first_box;  // seconds
    double gap;        // between two boxes
    bool keys;         // a key ends each box, or its wait runs out
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      // After the opening; then the backdrop left in load_buffer does not fit at the title's place.
      {{"VERDANIS.DES"}, 12.0, 0.5, true, {"list", "number 5"}},
      // The opening's five files, the empty backdrop, then the title's picture and its put; the key
      // that ends the backdrop's box ends the opening before any frame is put.
      {all,
       0.25,
       0.5,
       true,
       {"list", "list", "list", "list", "list", "number 5", "list", "number 5"}},
      // Without keys the animation runs one turn, each of its six puts failing, and its ten
      // seconds are over long before the next turn.
      {all,
       15,
       30.05,
       false,
       {"list", "list", "list", "list", "list", "number 5", "number 5", "number 5", "number 5",
        "number 5", "number 5", "number 5", "list", "number 5"}},
  };
  for (const Case& c : cases) {
    platform::HeadlessPlatform local;
    add_picture_files(local, c.missing);
    Console console_here(local);
    Program p(console_here);
    std::vector<std::string> seen;
    double t = c.first_box;
    for (size_t i = 0; i < c.boxes.size(); ++i, t += c.gap) {
      local.call_at(ms(t), [&] { seen.push_back(box_on_screen(*local.frame())); });
      if (c.keys) local.press_at(ms(t + 0.25), {Key::Character, ' '});
    }
    // Some five seconds into the title.
    const double title_seen = t - c.gap / 2 + 5;
    std::string banner;
    local.call_at(ms(title_seen), [&] { banner = graphics_text(*local.frame(), 20, 4, 73); });
    local.end_at(ms(title_seen + 0.5), -1);
    EXPECT_EQ(run_to_exit([&] { start_program(p); }), -1);
    EXPECT_EQ(seen, c.boxes) << c.missing.size() << " missing";
    // The keys that ended the boxes did not end the title: its banner runs in.
    EXPECT_NE(banner.find("VERDANIS  est"), std::string::npos) << banner;
    EXPECT_EQ(local.frame()->mode, platform::DisplayMode::Graphics);
  }
}

}  // namespace
}  // namespace verdanis::testing
