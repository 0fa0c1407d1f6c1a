// The platform of the browser page: the screen drawn to the page's canvas, keys from the
// page's key-down events, tones on the page's audio clock, the local time of the browser and
// the picture files fetched next to the page. The program runs on the page's one thread; its
// waits hand control back to the browser until a key comes or the deadline passes.
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/native_picture.hpp"
#include "platform/platform.hpp"
#include "platform/web/data_files.hpp"
#include "platform/web/tone_schedule.hpp"

namespace verdanis::platform {

class WebPlatform final : public Platform {
 public:
  // `files` fills up while the program runs (the page hands pictures over as they come) and
  // outlives the platform.
  explicit WebPlatform(const DataFiles& files);
  ~WebPlatform() override;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;

  void attach_frame(const Frame& frame) override { frame_ = &frame; }
  void frame_changed() override {}
  LocalTime local_time() override;
  std::optional<KeyEvent> next_key() override;
  void wait_for_key(int64_t timeout_ms) override;
  void attach_tone_feed(ToneFeed& feed) override;
  void tones_queued() override;
  void detach_tone_feed() override;
  FileRead read_data_file(std::string_view name, size_t max_bytes) override;

  // Draws the frame on the page if it changed since it was last drawn.
  void present();
  // Hands the page the screenshot picture of the frame, to be saved as a PNG file.
  void save_screenshot();
  // Shows the last frame and tells the page that the program ended with `status`.
  void program_ended(int status);
  // The raw screen, as the headless runner's shots hold it (for the page's own checks).
  std::string screen_dump() const;

 private:
  // Moves the key-downs the page has queued into `keys_`.
  void take_page_keys();
  // Hands what is queued to the page's audio clock as tones, and takes from the queue what has
  // started.
  void pump_sound();
  // Shows the frame, hands over the tones and gives the browser its turn until `until_ms` on
  // the page's timer, or sooner when a key comes or more tones must be handed over.
  void yield_to_page(double until_ms);

  const Frame* frame_ = nullptr;
  uint64_t shown_revision_ = 0;
  bool shown_once_ = false;
  int shown_border_ = 0;
  NativePicture native_;
  std::vector<uint32_t> pixels_;  // the same picture as the page gets it, RGBA
  std::deque<KeyEvent> keys_;
  double last_yield_ms_ = 0.0;
  const DataFiles& files_;
  ToneFeed* feed_ = nullptr;
  ToneSchedule schedule_;
  bool audio_clock_ = false;  // the tones run on the page's audio clock, not the page's timer
  // On the page's timer (ms): when the queue's next entry is due to be taken, and when more
  // tones must be handed over; infinite while there is none.
  double take_ms_ = std::numeric_limits<double>::infinity();
  double hand_ms_ = std::numeric_limits<double>::infinity();
  std::vector<ToneChange> changes_;
};

}  // namespace verdanis::platform
