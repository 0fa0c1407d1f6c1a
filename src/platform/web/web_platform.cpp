#include "platform/web/web_platform.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render.hpp"
#include "platform/screen_dump.hpp"
#include "platform/screenshot_name.hpp"
#include "platform/web/browser_keys.hpp"

// The page's side of each operation (page.js, given to the module as `page`).

// The 640 x 200 picture (RGBA) of which the pixel rows first .. end - 1 changed, and the colour
// around it (0xRRGGBB).
EM_JS(void, page_present, (const uint32_t* rgba, int first, int end, int border), {
  Module.page.present(HEAPU8.subarray(rgba + first * 640 * 4, rgba + end * 640 * 4), first, end,
                      border);
});

// Copies the next queued key-down's key value into `out` (UTF-8, NUL-terminated) and returns
// 1 for an automatic repeat, 0 for a first press, -1 when none is queued.
EM_JS(int, page_take_key, (char* out, int size), {
  const key = Module.page.takeKey();
  if (!key) return -1;
  stringToUTF8(key.value, out, size);
  return key.repeat ? 1 : 0;
});

// Whether picture files are still on their way, and the wait until they have all come.
EM_JS(int, page_files_pending, (), { return Module.page.filesPending() ? 1 : 0; });
EM_ASYNC_JS(void, page_wait_for_files, (), { await Module.page.waitForFiles(); });

EM_ASYNC_JS(void, page_sleep, (int ms), { await Module.page.sleep(ms); });

// Year, month, day and millisecond of the day of the browser's local time.
EM_JS(void, page_local_time, (int* out), {
  const now = new Date();
  HEAP32[out >> 2] = now.getFullYear();
  HEAP32[(out >> 2) + 1] = now.getMonth() + 1;
  HEAP32[(out >> 2) + 2] = now.getDate();
  HEAP32[(out >> 2) + 3] =
      ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
      now.getMilliseconds();
});

// Seconds on the audio clock while sound plays; -1 while it does not (not unlocked, or
// suspended by the browser).
EM_JS(double, page_audio_time, (), { return Module.page.audioTime(); });
EM_JS(int, page_audio_rate, (), { return Module.page.audioRate(); });
EM_JS(void, page_tone_start, (int frequency, double at), { Module.page.toneStart(frequency, at); });
EM_JS(void, page_tone_stop, (double at), { Module.page.toneStop(at); });
EM_JS(void, page_silence, (double at), { Module.page.silence(at); });

EM_JS(void, page_ended, (int status), { Module.page.ended(status); });

EM_JS(void, page_save_png, (const uint32_t* rgba, int width, int height, const char* name), {
  Module.page.savePng(HEAPU8.slice(rgba, rgba + width * height * 4), width, height,
                      UTF8ToString(name));
});

namespace verdanis::platform {

namespace {

// What is queued is handed to the audio clock as tones up to a second ahead, topped up
// whenever the program's thread wakes (a screen that moves wakes it every tenth of a second or
// so), which then need not wake for the sound; it wakes for it only when what was handed over
// ends within kTakeAheadSeconds. Not the whole queue: each tone waiting on the clock costs the
// audio thread a little. An entry leaves the queue (the notes the program counts as still to
// start go down) once it starts within kTakeAheadSeconds, at the first look from then on.
constexpr double kTakeAheadSeconds = 0.04;
constexpr double kHandAheadSeconds = 1.0;
// A program that draws for longer than this without waiting still lets the page show its
// screen and take keys.
constexpr double kLongestRunMs = 50.0;
constexpr int kKeyValueBytes = 64;

uint32_t rgba(Rgb c) {
  return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
         static_cast<uint32_t>(c.b) << 16 | 0xFF000000u;
}

int highest_frequency() {
  return std::max(page_audio_rate(), 2) / 2;
}

}  // namespace

WebPlatform::WebPlatform(const DataFiles& files)
    : pixels_(static_cast<size_t>(kPixelWidth) * kPixelHeight),
      last_yield_ms_(emscripten_get_now()),
      files_(files),
      schedule_(kTakeAheadSeconds, kHandAheadSeconds, highest_frequency()) {}

WebPlatform::~WebPlatform() {
  detach_tone_feed();
}

LocalTime WebPlatform::local_time() {
  int fields[4] = {};
  page_local_time(fields);
  return {fields[0], fields[1], fields[2], fields[3]};
}

void WebPlatform::take_page_keys() {
  char value[kKeyValueBytes];
  for (int repeat; (repeat = page_take_key(value, sizeof value)) >= 0;) {
    if (const std::optional<KeyEvent> key = translate_browser_key(value, repeat == 1)) {
      keys_.push_back(*key);
    }
  }
}

// Keys reach the page only while the program waits, so they are taken after each yield; while
// the program runs, the queue is brought up to the sound, so what the program reads of it next
// is what has been heard.
std::optional<KeyEvent> WebPlatform::next_key() {
  const double now = emscripten_get_now();
  if (now >= std::min(take_ms_, hand_ms_)) pump_sound();
  if (now - last_yield_ms_ >= kLongestRunMs) yield_to_page(now);
  if (keys_.empty()) return std::nullopt;
  const KeyEvent key = keys_.front();
  keys_.pop_front();
  return key;
}

void WebPlatform::wait_for_key(int64_t timeout_ms) {
  const double deadline =
      emscripten_get_now() + static_cast<double>(std::max<int64_t>(timeout_ms, 0));
  while (keys_.empty() && emscripten_get_now() < deadline)
    yield_to_page(deadline);
}

void WebPlatform::yield_to_page(double until_ms) {
  // The tones are handed over after the drawing, which can take a while, and the sleep is
  // measured from there. Only the handing over of tones cuts a sleep short: the queue is
  // brought up to the sound when the program next looks.
  present();
  pump_sound();
  const double left = std::ceil(std::min(until_ms, hand_ms_) - emscripten_get_now());
  page_sleep(static_cast<int>(std::clamp(left, 0.0, 86'400'000.0)));
  last_yield_ms_ = emscripten_get_now();
  take_page_keys();
}

void WebPlatform::present() {
  if (frame_ == nullptr || (shown_once_ && frame_->revision == shown_revision_)) return;
  shown_revision_ = frame_->revision;
  // Only the rows that changed are drawn again: a ticker costs one text row a step.
  const RowBand band = native_.update(*frame_);
  const Rgb margin = margin_colour(*frame_);
  const int border = margin.r << 16 | margin.g << 8 | margin.b;
  if (band.empty() && shown_once_ && border == shown_border_) return;
  shown_once_ = true;
  shown_border_ = border;
  const SourceRows rows = native_.rows();
  for (int y = band.first; y < band.end; ++y) {
    const Rgb* row = rows.row(y);
    std::transform(row, row + kPixelWidth,
                   pixels_.begin() + static_cast<std::ptrdiff_t>(y) * kPixelWidth, rgba);
  }
  page_present(pixels_.data(), band.first, band.end, border);
}

void WebPlatform::save_screenshot() {
  if (frame_ == nullptr) return;
  const RgbImage picture = screenshot_picture(*frame_);
  std::vector<uint32_t> out(picture.pixels.size());
  std::transform(picture.pixels.begin(), picture.pixels.end(), out.begin(), rgba);
  const std::string name = screenshot_name(local_time(), 1);
  page_save_png(out.data(), picture.width, picture.height, name.c_str());
}

void WebPlatform::program_ended(int status) {
  present();
  page_ended(status);
}

std::string WebPlatform::screen_dump() const {
  if (frame_ == nullptr) return {};
  return frame_->mode == DisplayMode::Text ? text_screen_dump(*frame_)
                                           : graphics_screen_pbm(*frame_);
}

void WebPlatform::attach_tone_feed(ToneFeed& feed) {
  feed_ = &feed;
}

void WebPlatform::detach_tone_feed() {
  if (audio_clock_) page_silence(0.0);  // at once
  feed_ = nullptr;
}

void WebPlatform::tones_queued() {
  pump_sound();
}

void WebPlatform::pump_sound() {
  if (feed_ == nullptr) return;
  const double audio_now = page_audio_time();
  const bool audio_clock = audio_now >= 0;
  changes_.clear();
  if (audio_clock != audio_clock_) {
    // The page's audio started or stopped: the queue goes on from now on the other clock.
    if (audio_clock_) page_silence(0.0);
    schedule_ = ToneSchedule(kTakeAheadSeconds, kHandAheadSeconds, highest_frequency());
    audio_clock_ = audio_clock;
  }
  const double now_ms = emscripten_get_now();
  const double now = audio_clock ? audio_now : now_ms / 1000.0;
  schedule_.pump(*feed_, now, changes_);
  // Infinite times stay so (the program's timer and the audio clock run at one pace).
  take_ms_ = now_ms + (schedule_.take_at() - now) * 1000.0;
  hand_ms_ = now_ms + (schedule_.hand_at() - now) * 1000.0;
  if (!audio_clock) return;
  for (const ToneChange& c : changes_) {
    switch (c.kind) {
      case ToneChange::Kind::Start:
        page_tone_start(c.frequency, c.at);
        break;
      case ToneChange::Kind::Stop:
        page_tone_stop(c.at);
        break;
      case ToneChange::Kind::Silence:
        page_silence(c.at);
        break;
    }
  }
}

FileRead WebPlatform::read_data_file(std::string_view name, size_t max_bytes) {
  if (page_files_pending() != 0) page_wait_for_files();
  return files_.read(name, max_bytes);
}

}  // namespace verdanis::platform
