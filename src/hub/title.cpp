#include "hub/title.hpp"

#include "hub/title_data.hpp"
#include "screen_base/picture_catalogue.hpp"
#include "screen_base/screen_helpers.hpp"

namespace verdanis {

using namespace title;

static_assert(kSeries.size() == 48 && kSubject.size() == 59);
static_assert(kNoticeLine.size() == 75 && kNoticeLine.starts_with("**********  ") &&
              kNoticeLine.ends_with("  **********"));
static_assert(kPrompt.size() == 22);
static_assert(kNoticeLine.size() + kSpacesBeforePrompt + 1 == 93);  // the prompt's place
static_assert(kSeries.size() + kSubject.size() + kNoticeLine.size() + kSpacesBeforePrompt +
                  kPrompt.size() + kSpacesAfterPrompt ==
              243);
static_assert(kWindowColumn + kWindowWidth - 1 == 76 && kEntryColumn == 75);

namespace {

// After every frame: a key leaves the title (true); the tune starts again once its last note
// has started, unless it is muted; then the frame's pause.
bool frame_check(Program& p) {
  Console& c = p.console;
  p.key_text = c.poll_key();
  if (!p.key_text.empty()) return true;
  if (c.queued_note_count() == 0 && p.tune_muted == 0) play_title_tune(p);
  short_pause(c, 0);
  return false;
}

}  // namespace

std::string make_banner_text() {
  std::string text(kSeries);
  text += kSubject;
  text += kNoticeLine;
  text += std::string(kSpacesBeforePrompt, ' ');
  text += kPrompt;
  text += std::string(kSpacesAfterPrompt, ' ');
  return text;
}

void toggle_title_tune(Program& p) {
  p.tune_muted = static_cast<int16_t>(~p.tune_muted);
}

void play_title_tune(Program& p) {
  p.console.play_tune(CommandText("O2X", VarRef(p.title_tune)));
}

void run_title(Program& p) {
  Console& c = p.console;
  ImageBuffers& buffers = *p.buffers;
  load_catalogued_picture(c, buffers, kPicture);
  put_catalogued_picture(c, buffers, kPicture);
  c.arm_key_trap(TrapKey::F1);
  c.bind_key_trap(TrapKey::F1, [&p] { toggle_title_tune(p); });
  c.set_viewport(kBannerLeft, kBannerTop, kBannerRight, kBannerBottom, 0, 1);
  c.reset_viewport();
  p.banner_text = make_banner_text();
  const std::string& banner = p.banner_text;
  p.tune_muted = 0;
  // Keys typed during the opening (or that ended an error box) do not end the title.
  while (!c.poll_key().empty()) {
  }
  if (p.tune_muted == 0) play_title_tune(p);
  const int last_column = kWindowColumn + kWindowWidth - 1;
  for (;;) {
    // Running in: the text always ends at the last column.
    for (int x = kEntryColumn; x >= kWindowColumn; --x) {
      c.write_at(kBannerRow, x, banner.substr(0, static_cast<size_t>(last_column + 1 - x)));
      if (frame_check(p)) return;
    }
    // Running through; beyond the end of the text the cells keep what they showed.
    for (int k = 1; k <= kScrollFrames; ++k) {
      c.write_at(kBannerRow, kWindowColumn, banner.substr(static_cast<size_t>(k), kWindowWidth));
      if (frame_check(p)) return;
    }
  }
}

}  // namespace verdanis
