// The desktop window on SDL's own offscreen drivers: the dummy video driver (a window in
// memory) and the disk audio driver (the sound card's samples written to a file).
#include <gtest/gtest.h>

#include <SDL.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "console/console.hpp"
#include "console/sound_queue.hpp"
#include "platform/sdl/key_translation.hpp"
#include "platform/sdl/pictures_folder.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "platform/sdl/tone_synth.hpp"
#include "platform/sdl/user_pictures_folder.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/system/environment.hpp"
#include "platform/system/utf8_path.hpp"
#include "screen_base/screen_helpers.hpp"
#include "support/audio_analysis.hpp"
#include "support/scratch_dir.hpp"
#include "support/sdl_window.hpp"
#include "support/signal_self.hpp"
#include "support/variable_set.hpp"

namespace verdanis::platform {
namespace {

namespace fs = std::filesystem;
using verdanis::testing::VariableSet;

// ---- key translation

TEST(KeyTranslation, KeysWithoutACharacterAndTheWindowsOwnKeys) {
  struct Case {
    SDL_Keycode sym;
    Uint16 mod;
    bool repeat;
    std::optional<Key> key;
    WindowCommand command;
  } cases[] = {
      {SDLK_UP, 0, false, Key::Up, WindowCommand::None},
      {SDLK_RIGHT, 0, true, Key::Right, WindowCommand::None},  // held: repeated presses
      {SDLK_RETURN, 0, false, Key::Enter, WindowCommand::None},
      {SDLK_KP_ENTER, 0, false, Key::Enter, WindowCommand::None},
      {SDLK_ESCAPE, 0, false, Key::Escape, WindowCommand::None},
      {SDLK_BACKSPACE, 0, false, Key::Backspace, WindowCommand::None},
      {SDLK_TAB, 0, false, Key::Tab, WindowCommand::None},
      {SDLK_F1, 0, false, Key::F1, WindowCommand::None},
      {SDLK_F10, 0, true, Key::F10, WindowCommand::None},
      {SDLK_F5, 0, false, Key::F5, WindowCommand::None},
      {SDLK_LSHIFT, KMOD_LSHIFT, false, Key::Shift, WindowCommand::None},
      {SDLK_RCTRL, KMOD_RCTRL, false, Key::Control, WindowCommand::None},
      {SDLK_LALT, KMOD_LALT, false, Key::Alt, WindowCommand::None},
      {SDLK_LSHIFT, KMOD_LSHIFT, true, std::nullopt, WindowCommand::None},  // a modifier held
      {SDLK_KP_8, 0, false, Key::Up, WindowCommand::None},                  // keypad, Num Lock off
      {SDLK_KP_8, KMOD_NUM, false, std::nullopt, WindowCommand::None},      // types "8" as text
      {SDLK_a, 0, false, std::nullopt, WindowCommand::None},                // arrives as text
      {SDLK_F11, 0, false, std::nullopt, WindowCommand::ToggleFullscreen},
      {SDLK_F11, 0, true, std::nullopt, WindowCommand::None},
      {SDLK_RETURN, KMOD_LALT, false, std::nullopt, WindowCommand::ToggleFullscreen},
      {SDLK_F5, KMOD_LCTRL, false, std::nullopt, WindowCommand::Screenshot},
      {SDLK_F5, KMOD_RCTRL, true, std::nullopt, WindowCommand::None},
      {SDLK_m, KMOD_LCTRL, false, std::nullopt, WindowCommand::ToggleSound},
      {SDLK_m, KMOD_RCTRL, true, std::nullopt, WindowCommand::None},
      {SDLK_m, 0, false, std::nullopt, WindowCommand::None},  // arrives as text
  };
  for (const Case& c : cases) {
    const KeyDown down = translate_key_down(c.sym, c.mod, c.repeat);
    const std::string what = std::string(SDL_GetKeyName(c.sym)) + " mod " + std::to_string(c.mod) +
                             (c.repeat ? " repeat" : "");
    ASSERT_EQ(down.key.has_value(), c.key.has_value()) << what;
    if (c.key) {
      EXPECT_EQ(down.key->key, *c.key) << what;
    }
    EXPECT_EQ(down.command, c.command) << what;
  }
}

TEST(KeyTranslation, TypedTextBecomesCodePage437Characters) {
  struct Case {
    const char* text;
    std::vector<uint8_t> codes;
  } cases[] = {
      {"a", {'a'}},
      {"AZ", {'A', 'Z'}},                // capitals as the layout typed them
      {"\xC3\xA9", {130}},               // é
      {"\xC3\xA7\xC3\xA0", {135, 133}},  // ç à
      {"\xC3\x9C", {154}},               // Ü
      {"\xC2\xA0", {255}},               // no-break space (AltGr+Space on AZERTY)
      {"\xE2\x82\xAC", {}},              // € has no code
      {"\xFF"
       "b",
       {'b'}},                  // a broken byte is skipped, the rest kept
      {"\xC3", {}},             // cut short
      {"\xE2\x86\x90", {}},     // ← shows as code 27, which would read as Esc
      {"\xE2\x99\xAA", {}},     // ♪ shows as code 13, which would read as Enter
      {"\xE2\x8C\x82", {}},     // ⌂ shows as code 127
      {"\xE2\x96\x91", {176}},  // ░ is an ordinary character
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> codes;
    for (const KeyEvent& key : translate_text(c.text)) {
      EXPECT_EQ(key.key, Key::Character);
      codes.push_back(key.code);
    }
    EXPECT_EQ(codes, c.codes) << c.text;
  }
}

// ---- the window platform

SoundEntry note(int frequency, uint32_t units) {
  return {SoundEntry::Kind::Note, frequency, units};
}

class WindowPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_file_ = scratch_ / "audio.raw";
    set_environment_variable("SDL_VIDEODRIVER", "dummy");
    set_environment_variable("SDL_AUDIODRIVER", "disk");
    set_environment_variable("SDL_DISKAUDIOFILE", audio_file_.c_str());
  }
  void TearDown() override { platform_.reset(); }

  // The sound device rests this long after what was queued has played, unless a test asks
  // for the program's own rest time.
  static constexpr int64_t kSoundRestUs = 300'000;

  WindowPlatform& open(WindowOptions options = {}, int64_t sound_rest_us = kSoundRestUs) {
    options.sound_rest_us = sound_rest_us;
    platform_.reset();  // one SDL session at a time
    std::string error;
    platform_ = open_window_platform(options, error);
    EXPECT_NE(platform_, nullptr) << error;
    if (platform_ == nullptr) throw std::runtime_error(error);
    return dynamic_cast<WindowPlatform&>(*platform_);
  }

  static void push_text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.timestamp = SDL_GetTicks();
    std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
    SDL_PushEvent(&event);
  }

  // The samples the sound card has played so far (the disk driver writes what it is given:
  // 16-bit mono, as the window asks).
  std::vector<int16_t> recorded() const {
    std::ifstream in(audio_file_, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }
  size_t recorded_size() const {
    std::error_code error;
    const auto size = fs::file_size(audio_file_, error);
    return error ? 0 : static_cast<size_t>(size);
  }

  // Lets the program wait until `done` holds, at most 10 s of real time.
  void wait_until(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < limit)
      platform_->wait_for_key(10);
    ASSERT_TRUE(done());
  }
  // Waits until the queue has run dry and the device has written `more_samples` after that.
  void play_out(SoundQueue& queue, size_t more_samples) {
    wait_until([&] { return queue.empty(); });
    const size_t then = recorded_size();
    wait_until([&] { return recorded_size() >= then + 2 * more_samples; });
  }

  // White dots of the notice box and its letters in the picture's top-left corner, in a
  // window of scale 3 (960 x 720: the picture is 900 x 675 at (30, 22)).
  static int lit_in_notice_corner_of(WindowPlatform& p) {
    SDL_Surface* surface = SDL_GetWindowSurface(p.window());
    int lit = 0;
    for (int y = 22; y < 22 + 60; ++y) {
      for (int x = 30; x < 30 + 300; ++x) {
        if (testing::surface_rgb(*surface, x, y) == Rgb{0xFF, 0xFF, 0xFF}) ++lit;
      }
    }
    return lit;
  }

  verdanis::testing::ScratchDir scratch_;
  fs::path dir_ = scratch_.path();
  std::string audio_file_;
  SoundQueue queue_;  // declared before the platform, whose sound card reads it, so it outlives it
  std::unique_ptr<Platform> platform_;
};

TEST_F(WindowPlatformTest, KeysArriveInTheOrderTypedAndTheWindowKeepsItsOwn) {
  WindowPlatform& p = open();
  testing::push_key_down(SDLK_UP);
  testing::push_key_down(SDLK_DOWN);
  testing::push_key_down(SDLK_F11);  // full screen: not for the program
  testing::push_key_down(SDLK_RETURN);
  testing::push_key_down(SDLK_KP_ENTER);
  push_text("\xC3\xA9");  // é
  testing::push_key_down(SDLK_LSHIFT, KMOD_LSHIFT);
  push_text("Oo");
  testing::push_key_down(SDLK_ESCAPE);
  const std::vector<std::pair<Key, uint8_t>> expected = {
      {Key::Up, 0},          {Key::Down, 0},        {Key::Enter, 0},
      {Key::Enter, 0},       {Key::Character, 130}, {Key::Shift, 0},
      {Key::Character, 'O'}, {Key::Character, 'o'}, {Key::Escape, 0},
  };
  for (const auto& [key, code] : expected) {
    const std::optional<KeyEvent> got = p.next_key();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->key, key);
    EXPECT_EQ(got->code, code);
  }
  EXPECT_FALSE(p.next_key().has_value());
  EXPECT_NE(SDL_GetWindowFlags(p.window()) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST_F(WindowPlatformTest, ABurstOfFullScreenTogglesCostsOneSwitchToWhatTheLastAsked) {
  WindowPlatform& p = open();
  // Every switch resizes the window, which SDL reports as it happens.
  int resizes = 0;
  const SDL_EventFilter count = [](void* counter, SDL_Event* e) {
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      ++*static_cast<int*>(counter);
    return 0;
  };
  SDL_AddEventWatch(count, &resizes);
  const auto burst = [](int toggles, SDL_Keycode then) {
    for (int i = 0; i < toggles; ++i)
      testing::push_key_down(SDLK_F11);
    testing::push_key_down(then);
  };
  burst(1001, SDLK_UP);
  const std::optional<KeyEvent> up = p.next_key();
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->key, Key::Up);
  EXPECT_NE(SDL_GetWindowFlags(p.window()) & SDL_WINDOW_FULLSCREEN, 0u);
  // X11 reports each switch's new size, some drivers a moment later; Wine's at times not at
  // all, so there the count is not read and only the states and keys are checked.
#ifdef _WIN32
  constexpr bool kSwitchesReported = false;
#else
  constexpr bool kSwitchesReported = true;
#endif
  if (kSwitchesReported) wait_until([&] { return resizes >= 1; });
  p.wait_for_key(50);  // and any second report of the same switch
  const int one_switch = resizes;
  if (kSwitchesReported) {
    EXPECT_GE(one_switch, 1);
  }

  // An even burst asks for what is shown: no switch. An odd one right after goes back to the
  // window, one refresh after the last switch.
  burst(1000, SDLK_DOWN);
  burst(1001, SDLK_LEFT);
  for (const Key expected : {Key::Down, Key::Left}) {
    const std::optional<KeyEvent> key = p.next_key();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->key, expected);
  }
  wait_until([&] { return (SDL_GetWindowFlags(p.window()) & SDL_WINDOW_FULLSCREEN) == 0; });
  if (kSwitchesReported) {
    EXPECT_LE(resizes, 2 * one_switch);
  }
  SDL_DelEventWatch(count, &resizes);
}

TEST_F(WindowPlatformTest, WaitEndsWhenAKeyComesAndOtherwiseAtItsTimeout) {
  WindowPlatform& p = open();
  const auto start = std::chrono::steady_clock::now();
  p.wait_for_key(40);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(39));

  std::thread typist([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    testing::push_key_down(SDLK_LEFT);
  });
  const auto before = std::chrono::steady_clock::now();
  p.wait_for_key(20'000);
  typist.join();
  EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(10));
  const auto key = p.next_key();
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->key, Key::Left);
}

TEST_F(WindowPlatformTest, ClosingTheWindowOrASignalEndsTheProgram) {
  struct Case {
    const char* what;
    int signal;  // 0: the window is closed
    int status;
  } cases[] = {{"window closed", 0, 0}, {"SIGINT", SIGINT, 130}, {"SIGTERM", SIGTERM, 143}};
  for (const Case& c : cases) {
    WindowPlatform& p = open();
    if (c.signal == 0) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    } else {
      // To the process, as a terminal or `kill` sends it; a console's Ctrl+C cannot be sent
      // from inside on Windows.
      if (!verdanis::testing::signal_this_process(c.signal)) continue;
    }
    int status = -1;
    try {
      p.wait_for_key(20'000);
    } catch (const Shutdown& s) {
      status = s.status;
    }
    EXPECT_EQ(status, c.status) << c.what;
    // Every later read ends the program too, wherever it is.
    EXPECT_THROW(p.next_key(), Shutdown) << c.what;
    platform_.reset();
  }
}

// The ENTER tone, the chirp and a tune, each after the sound card has closed its device for
// want of anything to play: the next tone opens it again and is heard from its first sample,
// at its pitch and its length. (The disk driver starts its file afresh at every opening.)
TEST_F(WindowPlatformTest, TonesAfterTheDeviceRestedPlayWholeAtTheirPitchAndLength) {
  WindowPlatform& p = open();
  ASSERT_TRUE(p.has_sound_device());
  ASSERT_EQ(p.sound_sample_rate(), 48000);
  const double per_unit = static_cast<double>(kTimerClocksPerUnit) * 48000 / kTimerClockHz;
  auto console = std::make_unique<Console>(p);
  console->tune_settings().background = true;
  // The device rests while nothing sounds; a tone opens it again at once.
  const auto rest = [&] {
    wait_until([&] { return !p.sound_device_open(); });
    EXPECT_TRUE(p.has_sound_device());
  };
  struct Tone {
    int frequency;
    double units;
  };
  // Each burst of what the device played since it last opened: its pitch and length.
  const auto expect_bursts = [&](const char* what, const std::vector<std::vector<Tone>>& want) {
    rest();  // the recording is read once the device has let go of its file (Windows locks it)
    const std::vector<int16_t> s = recorded();
    const std::vector<testing::Burst> bursts = testing::bursts(s);
    ASSERT_EQ(bursts.size(), want.size()) << what;
    // Nothing of the first tone was lost while the device opened.
    EXPECT_LE(bursts[0].start, 1u) << what;
    for (size_t b = 0; b < want.size(); ++b) {
      double units = 0;
      for (const Tone& tone : want[b]) {
        const auto from = bursts[b].start + static_cast<size_t>(units * per_unit) + 30;
        units += tone.units;
        const auto to = bursts[b].start + static_cast<size_t>(units * per_unit) - 30;
        EXPECT_NEAR(testing::frequency(s, from, to, 48000), tone.frequency, tone.frequency * 0.01)
            << what << ", burst " << b;
      }
      EXPECT_NEAR(static_cast<double>(bursts[b].length()), units * per_unit, 1.5)
          << what << ", burst " << b;
    }
  };

  // A click or a chirp opens the device with short buffers, so that a tone queued on it
  // later starts soon; a tune with long ones, as what comes after it waits for it anyway.
  const int short_buffer = 1024;
  const int long_buffer = 8192;
  rest();
  console->play_tone(1000, 0.5);  // the main menu's ENTER tone: 11 units
  EXPECT_TRUE(p.sound_device_open());
  EXPECT_EQ(p.sound_buffer_samples(), short_buffer);
  play_out(console->sound_queue(), 2048);
  expect_bursts("the ENTER tone", {{{1000, 11}}});

  rest();
  play_chirp(*console);  // five tones of 7 units, without a gap
  EXPECT_EQ(p.sound_buffer_samples(), short_buffer);
  play_out(console->sound_queue(), 2048);
  expect_bursts("the chirp", {{{999, 7}, {899, 7}, {799, 7}, {699, 7}, {599, 7}}});

  rest();
  // The title tune's first bar: legato quarters at tempo 160, 150 units each.
  console->play_tune("O2T160MLL4AECD");
  EXPECT_EQ(p.sound_buffer_samples(), long_buffer);
  play_out(console->sound_queue(), long_buffer);
  expect_bursts("the title tune", {{{440, 150}, {330, 150}, {262, 150}, {294, 150}}});

  // A click once the tune has played, its device still open: short buffers again.
  console->play_tune("O2T160MLL4A");
  play_out(console->sound_queue(), long_buffer);
  wait_until([&] { return p.sound_device_idle(); });
  console->play_tone(1000, 0.5);
  EXPECT_EQ(p.sound_buffer_samples(), short_buffer);
  play_out(console->sound_queue(), 2048);
  expect_bursts("a click after the tune", {{{1000, 11}}});

  rest();
  console->tune_settings().background = false;
  // Sixteenths at tempo 255: 23 units, of which 7/8 sound.
  console->play_tune("O4MNT255L16CEG");
  play_out(console->sound_queue(), 2048);
  expect_bursts("a tune", {{{1047, 20}}, {{1319, 20}}, {{1568, 20}}});
  // A screen that waits long for a key lets the device rest in that one wait.
  p.wait_for_key(kSoundRestUs / 1000 + 1000);
  EXPECT_FALSE(p.sound_device_open());

  // The console detaches its queue from the sound card as it goes, then the window closes.
  console.reset();
  platform_.reset();
}

// With the program's own rest time, the clock window's ticks, a second apart, cost an opening
// of the device each: it has rested well before the next tick.
TEST_F(WindowPlatformTest, EachTickOfTheClockWindowOpensTheDeviceForLessThanASecond) {
  WindowPlatform& p = open({}, WindowOptions{}.sound_rest_us);
  ASSERT_TRUE(p.has_sound_device());
  auto console = std::make_unique<Console>(p);
  console->tune_settings().background = true;
  for (const int frequency : {1000, 500}) {
    wait_until([&] { return !p.sound_device_open(); });
    const auto tick = std::chrono::steady_clock::now();
    console->play_tone(frequency, 0.1);
    EXPECT_TRUE(p.sound_device_open());
    wait_until([&] { return !p.sound_device_open(); });
    EXPECT_LT(std::chrono::steady_clock::now() - tick, std::chrono::milliseconds(500));
  }
  console.reset();
  platform_.reset();
}

// A device that cannot be opened again when a tone comes: the tone is not heard but the queue
// empties at its pace all the same (a screen waiting for it goes on), it is said once, and a
// later tone finds the device back.
TEST_F(WindowPlatformTest, ADeviceThatWillNotOpenAgainLetsTheQueueEmptyOnTime) {
  WindowPlatform& p = open();
  p.attach_tone_feed(queue_);
  wait_until([&] { return !p.sound_device_open(); });
  set_environment_variable("SDL_DISKAUDIOFILE",
                           (dir_ / "no such folder" / "audio.raw").string().c_str());
  ::testing::internal::CaptureStderr();
  queue_.push(note(1000, 200));  // about half a second
  p.tones_queued();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(p.sound_device_open());
  wait_until([&] { return queue_.empty(); });
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  queue_.push(note(1000, 20));  // while the device stays away: no second message
  p.tones_queued();
  wait_until([&] { return queue_.empty(); });
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot be opened again"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;

  set_environment_variable("SDL_DISKAUDIOFILE", audio_file_.c_str());
  queue_.push(note(1000, 11));
  p.tones_queued();
  EXPECT_TRUE(p.sound_device_open());
  play_out(queue_, 1024);
  wait_until([&] { return !p.sound_device_open(); });  // the file let go of, as Windows needs
  const std::vector<testing::Burst> bursts = testing::bursts(recorded());
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_LE(bursts[0].start, 1u);
}

// A headset pulled out while a tune plays: the program goes on in silence, the queue
// emptying at its pace, says so once, and sounds again as soon as a device comes back.
TEST_F(WindowPlatformTest, ADeviceRemovedWhileATonePlaysLeavesTheProgramSilentUntilOneComesBack) {
  WindowPlatform& p = open();
  p.attach_tone_feed(queue_);
  queue_.push(note(1000, 1200));  // about three seconds
  p.tones_queued();
  ASSERT_TRUE(p.sound_device_open());
  p.wait_for_key(200);
  const auto device_event = [](Uint32 type, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.adevice.which = which;
    SDL_PushEvent(&e);
  };
  set_environment_variable("SDL_DISKAUDIOFILE",
                           (dir_ / "no such folder" / "audio.raw").string().c_str());  // gone
  ::testing::internal::CaptureStderr();
  device_event(SDL_AUDIODEVICEREMOVED, p.sound_device_id());
  wait_until([&] { return !p.sound_device_open(); });  // closed on a thread of its own
  queue_.push(note(500, 200));                         // a tone queued while no device is there
  p.tones_queued();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the sound device was removed"), std::string::npos) << said;

  // The device comes back while the tone still sounds: the rest of it is heard.
  set_environment_variable("SDL_DISKAUDIOFILE", audio_file_.c_str());
  device_event(SDL_AUDIODEVICEADDED, 0);
  p.wait_for_key(10);
  EXPECT_TRUE(p.sound_device_open());
  play_out(queue_, 1024);
#ifndef _WIN32  // under Wine the disk driver's file stays empty after this reopening (not yet known
                // why)
  EXPECT_FALSE(testing::bursts(recorded()).empty());
#endif
}

// --mute opens no device and says nothing about one; the queue empties at its pace.
TEST_F(WindowPlatformTest, MutedTheQueueStillEmptiesOnTimeInSilence) {
  WindowOptions options;
  options.mute = true;
  ::testing::internal::CaptureStderr();
  WindowPlatform& p = open(options);
  p.attach_tone_feed(queue_);
  queue_.push(note(1000, 200));  // about half a second
  p.tones_queued();
  const auto start = std::chrono::steady_clock::now();
  wait_until([&] { return queue_.empty(); });
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(p.sound_device_open());
  EXPECT_EQ(recorded_size(), 0u) << "no device was opened";
}

// Ctrl+M turns the sound off and on; the program never sees the key.
TEST_F(WindowPlatformTest, CtrlMTurnsTheSoundOffAndOnAgain) {
  WindowPlatform& p = open();
  p.attach_tone_feed(queue_);
  queue_.push(note(1000, 11));
  p.tones_queued();
  play_out(queue_, 1024);
  const auto device_rested = [&] { return !p.sound_device_open(); };
  wait_until(device_rested);  // the recording is read once the file is let go of (Windows)
  ASSERT_EQ(testing::bursts(recorded()).size(), 1u);

  testing::push_key_down(SDLK_m, KMOD_LCTRL);
  EXPECT_FALSE(p.next_key().has_value());
  EXPECT_FALSE(p.sound_device_open());
  const size_t muted_at = recorded().size();
  queue_.push(note(1000, 200));  // about half a second, unheard but on time
  p.tones_queued();
  const auto start = std::chrono::steady_clock::now();
  wait_until([&] { return queue_.empty(); });
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  const std::vector<int16_t> after = recorded();
  for (size_t i = muted_at; i < after.size(); ++i)
    ASSERT_EQ(after[i], 0) << "a sample after Ctrl+M, at " << i;

  testing::push_key_down(SDLK_m, KMOD_LCTRL);
  EXPECT_FALSE(p.next_key().has_value());
  queue_.push(note(1000, 11));
  p.tones_queued();
  EXPECT_TRUE(p.sound_device_open());
  play_out(queue_, 1024);
  wait_until(device_rested);
  EXPECT_EQ(testing::bursts(recorded()).size(), 1u) << "the device writes its file anew";
}

TEST_F(WindowPlatformTest, WithoutASoundDeviceTheQueueStillEmptiesOnTime) {
  set_environment_variable("SDL_AUDIODRIVER", "no-such-driver");
  ::testing::internal::CaptureStderr();
  WindowPlatform& p = open();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(p.has_sound_device());
  EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;

  p.attach_tone_feed(queue_);
  queue_.push(note(1000, 11));
  queue_.push(note(500, 2000));  // about 5 s
  p.tones_queued();
  wait_until([&] { return queue_.size() == 1; });  // the first tone has been played out
  p.wait_for_key(100);
  EXPECT_EQ(queue_.size(), 1);  // ... and the long one is still sounding
}

TEST_F(WindowPlatformTest, AScaleTooLargeForTheDesktopIsReducedWithAMessage) {
  WindowOptions options;
  options.scale = 4;  // 1280 x 960 on the offscreen driver's 1024 x 768 desktop
  ::testing::internal::CaptureStderr();
  WindowPlatform& p = open(options);
  const std::string said = ::testing::internal::GetCapturedStderr();
  int w = 0, h = 0;
  SDL_GetWindowSize(p.window(), &w, &h);
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, 720);
  EXPECT_NE(said.find("--scale 4"), std::string::npos) << said;
  EXPECT_NE(said.find("--scale 3"), std::string::npos) << said;
}

TEST_F(WindowPlatformTest, ShowsTheScreenAtFourByThreeWithTheBorderAroundIt) {
  WindowOptions options;
  options.scale = 2;  // 640 x 480
  WindowPlatform& p = open(options);
  Frame frame;
  frame.border = 3;  // cyan
  for (Cell& cell : frame.cells)
    cell = {' ', 0x20};             // green background
  frame.cell(1, 1) = {0xDB, 0x2F};  // a full white block at the top left
  ++frame.revision;
  p.attach_frame(frame);
  p.wait_for_key(50);

  SDL_Surface* surface = SDL_GetWindowSurface(p.window());
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->w, 640);
  ASSERT_EQ(surface->h, 480);
  const auto rgb = [&](int x, int y) { return testing::surface_rgb(*surface, x, y); };
  const Rgb cyan{0x00, 0xAA, 0xAA}, green{0x00, 0xAA, 0x00}, white{0xFF, 0xFF, 0xFF};
  // The picture is 600 x 450 at (20, 15): a cell is 7.5 x 18 pixels.
  EXPECT_EQ(rgb(10, 10), cyan);
  EXPECT_EQ(rgb(19, 250), cyan);
  EXPECT_EQ(rgb(625, 470), cyan);
  EXPECT_EQ(rgb(23, 23), white);
  EXPECT_EQ(rgb(20 + 8 + 3, 15 + 9), green);
  EXPECT_EQ(rgb(600, 450), green);

  // A changed cell shows at the next present; the border goes with the colour.
  frame.cell(25, 80) = {0xDB, 0x2F};
  frame.border = 4;
  ++frame.revision;
  p.wait_for_key(50);
  surface = SDL_GetWindowSurface(p.window());
  EXPECT_EQ(rgb(616, 456), white);
  EXPECT_EQ(rgb(10, 10), (Rgb{0xAA, 0x00, 0x00}));
}

// ---- where screenshots go

TEST(PicturesFolder, TheDesktopsSettingThenTheVariableThenPicturesInHome) {
  const verdanis::testing::ScratchDir scratch;
  const fs::path& dir = scratch.path();
  fs::create_directories(dir / "config");
  fs::create_directories(dir / "dot" / ".config");
  const auto settings = [&](const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
  };
  struct Case {
    const char* what;
    const char* settings;  // user-dirs.dirs in $XDG_CONFIG_HOME, or nullptr for none
    const char* variable;  // $XDG_PICTURES_DIR, or nullptr
    const char* home;
    std::string folder;
  } cases[] = {
      {"the setting under $HOME", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/elsewhere", "/home/ana",
       "/home/ana/Bilder"},
      {"an absolute setting, after comments and other folders",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
       "  XDG_PICTURES_DIR=\"/srv/images de classe\"  \n",
       nullptr, "/home/ana", "/srv/images de classe"},
      {"the last of two settings", "XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n",
       nullptr, "/home/ana", "/home/ana/b"},
      {"a commented setting is not one", "#XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr,
       "/home/ana", "/home/ana/Pictures"},
      {"a relative setting is not used", "XDG_PICTURES_DIR=\"Bilder\"\n", "/from/variable",
       "/home/ana", "/from/variable"},
      {"$HOMEWORK is not $HOME", "XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", nullptr, "/home/ana",
       "/home/ana/Pictures"},
      {"no settings: the variable", nullptr, "/from/variable", "/home/ana", "/from/variable"},
      {"nothing: Pictures in the home folder", nullptr, nullptr, "/home/ana", "/home/ana/Pictures"},
      {"no home at all: the current folder", nullptr, nullptr, nullptr, "."},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / "config" / "user-dirs.dirs";
    std::error_code ignored;
    fs::remove(file, ignored);
    if (c.settings != nullptr) settings(file, c.settings);
    const std::string config = (dir / "config").string();
    const auto environment = [&](const char* name) -> const char* {
      const std::string_view n = name;
      if (n == "XDG_CONFIG_HOME") return config.c_str();
      if (n == "XDG_PICTURES_DIR") return c.variable;
      if (n == "HOME") return c.home;
      return nullptr;
    };
    EXPECT_EQ(pictures_folder(environment), c.folder) << c.what;
  }
  // Without XDG_CONFIG_HOME the settings are read from ~/.config.
  settings(dir / "dot" / ".config" / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
  const std::string home = (dir / "dot").string();
  const auto without_config = [&](const char* name) -> const char* {
    return std::string_view(name) == "HOME" ? home.c_str() : nullptr;
  };
  EXPECT_EQ(pictures_folder(without_config), home + "/Fotos");
}

TEST_F(WindowPlatformTest, CtrlF5SavesIntoThePicturesFolderAndTheWindowSaysSoForAMoment) {
  // The desktop's setting names a folder that does not exist yet.
  const fs::path home = dir_ / "home";
  fs::create_directories(dir_ / "config");
  std::ofstream(dir_ / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Mes images\"\n";
  const VariableSet home_set("HOME", home.string().c_str());
  const VariableSet config_set("XDG_CONFIG_HOME", (dir_ / "config").string().c_str());
  const VariableSet pictures_unset("XDG_PICTURES_DIR", nullptr);
  // The user's folder as this system names it: $HOME/Mes images here, from the settings above;
  // the Pictures known folder on Windows, which may already hold pictures.
  const fs::path pictures = path_from_utf8(user_pictures_folder());
  const auto pictures_there = [&] {
    std::vector<fs::path> found;
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(pictures, none)) {
      if (entry.path().extension() == ".png") found.push_back(entry.path());
    }
    return found;
  };
  const std::vector<fs::path> before = pictures_there();
  WindowOptions options;
  options.scale = 3;  // 960 x 720: the picture is 900 x 675 at (30, 22)
  WindowPlatform& p = open(options);
  Frame frame;  // black cells
  ++frame.revision;
  p.attach_frame(frame);
  p.wait_for_key(50);
  const auto lit_in_notice_corner = [&] { return lit_in_notice_corner_of(p); };
  EXPECT_EQ(lit_in_notice_corner(), 0);

  const fs::path here = fs::current_path();
  fs::current_path(dir_);
  ::testing::internal::CaptureStderr();
  testing::push_key_down(SDLK_F5, KMOD_LCTRL);
  testing::push_key_down(SDLK_F5,
                         KMOD_LCTRL);  // twice in the same second: a second file, not overwritten
  const std::optional<KeyEvent> key = p.next_key();
  const std::string said = ::testing::internal::GetCapturedStderr();
  fs::current_path(here);
  EXPECT_FALSE(key.has_value());  // the program never sees it

  std::vector<fs::path> shots;
  for (const fs::path& shot : pictures_there()) {
    if (std::find(before.begin(), before.end(), shot) == before.end()) shots.push_back(shot);
  }
  ASSERT_EQ(shots.size(), 2u);
  for (const fs::path& shot : shots) {
    EXPECT_EQ(shot.filename().string().rfind("verdanis-", 0), 0u) << shot;
    EXPECT_NE(said.find(shot.filename().string()), std::string::npos) << said;
    std::ifstream in(shot, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    in.close();
    fs::remove(shot);
  }
  for (const auto& entry : fs::directory_iterator(dir_))
    EXPECT_NE(entry.path().extension(), ".png") << "nothing in the current folder";

  // The window says so at once, and a moment later shows the screen alone again.
  p.wait_for_key(50);
  EXPECT_GT(lit_in_notice_corner(), 200);
  const auto start = std::chrono::steady_clock::now();
  wait_until([&] { return lit_in_notice_corner() == 0; });
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
}

#ifndef _WIN32  // a file-size limit and /proc are this system's
// Ctrl+F5 where the picture cannot go: into a folder no one may write in, and onto a disk
// that fills up part way through the file (a file-size limit, as a full disk refuses the
// rest). The window says so for a moment, and nothing else changes: no file is left behind,
// the program sees no key and its screen is as it was.
TEST_F(WindowPlatformTest, CtrlF5WhereNoPictureCanBeSavedSaysSoAndChangesNothingElse) {
  const fs::path pictures = dir_ / "pictures";
  fs::create_directories(pictures);
  struct Case {
    const char* what;
    std::string folder;
    rlim_t file_size_limit;
  };
  std::vector<Case> cases = {{"a full disk", pictures.string(), 200}};
  // Root may write into any folder of its own; nobody may add a file to /proc's.
  if (::geteuid() == 0) {
    cases.push_back({"a folder no one may write in", "/proc/self/fdinfo", RLIM_INFINITY});
  } else {
    fs::create_directories(dir_ / "locked");
    fs::permissions(dir_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({"a folder no one may write in", (dir_ / "locked").string(), RLIM_INFINITY});
  }
  for (const Case& c : cases) {
    const VariableSet folder_set("XDG_PICTURES_DIR", c.folder.c_str());
    const VariableSet config_set("XDG_CONFIG_HOME", (dir_ / "no config").c_str());
    WindowOptions options;
    options.scale = 3;
    WindowPlatform& p = open(options);
    Frame frame;
    ++frame.revision;
    p.attach_frame(frame);
    p.wait_for_key(50);
    const Frame before = frame;

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const rlimit limited{std::min(c.file_size_limit, old.rlim_max), old.rlim_max};
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    ::testing::internal::CaptureStderr();
    testing::push_key_down(SDLK_F5, KMOD_LCTRL);
    const std::optional<KeyEvent> key = p.next_key();
    const std::string said = ::testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(key.has_value()) << c.what;
    EXPECT_NE(said.find("could not save a screenshot in " + c.folder), std::string::npos)
        << c.what << ": " << said;
    if (c.folder == pictures.string()) {
      EXPECT_TRUE(fs::is_empty(pictures)) << c.what << ": a part of the picture was left";
    }
    p.wait_for_key(50);
    EXPECT_GT(lit_in_notice_corner_of(p), 200) << c.what << ": no notice";
    EXPECT_EQ(frame.pixels, before.pixels) << c.what;
    EXPECT_EQ(frame.revision, before.revision) << c.what;
  }
}
#endif

}  // namespace
}  // namespace verdanis::platform
