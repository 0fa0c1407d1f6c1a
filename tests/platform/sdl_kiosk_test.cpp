// The window on a bare X server, with no window manager, as on a kiosk session: full screen
// is asked for and never granted, and the window must still be drawn for the size it has.
// Needs Xvfb; skipped where it is not installed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/render.hpp"
#include "platform/sdl/display_layout.hpp"
#include "platform/sdl/real_window_size.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "platform/sdl/window_canvas.hpp"
#include "platform/sdl/window_platform.hpp"
#include "platform/sdl/x11_window.hpp"
#include "support/sdl_window.hpp"

namespace verdanis::platform {
namespace {

namespace fs = std::filesystem;

bool xvfb_installed() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

// A private X server of 1024 x 768 and nothing else on it.
class BareXServer {
 public:
  BareXServer() {
    // The server picks a free display itself and says which: no race with other servers.
    int number_pipe[2];
    if (pipe(number_pipe) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(number_pipe[0]);
      char fd[16];
      std::snprintf(fd, sizeof fd, "%d", number_pipe[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd, "-noreset", "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(number_pipe[1]);
    size_t length = 1;
    char c;
    while (length + 1 < sizeof display_ && read(number_pipe[0], &c, 1) == 1 && c != '\n')
      display_[length++] = c;
    close(number_pipe[0]);
    if (length == 1) return;
    display_[length] = '\0';
    if (Display* d = XOpenDisplay(display_)) {
      XCloseDisplay(d);
      ready_ = true;
    }
  }
  ~BareXServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return ready_; }
  const char* display() const { return display_; }

 private:
  char display_[16] = ":";
  pid_t pid_ = -1;
  bool ready_ = false;
};

class KioskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!xvfb_installed()) GTEST_SKIP() << "Xvfb is not installed";
    server_ = std::make_unique<BareXServer>();
    ASSERT_TRUE(server_->ready()) << "Xvfb did not start";
    setenv("DISPLAY", server_->display(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pixels_ = XOpenDisplay(server_->display());
    ASSERT_NE(pixels_, nullptr);
  }
  void TearDown() override {
    platform_.reset();
    if (pixels_ != nullptr) XCloseDisplay(pixels_);
    server_.reset();
  }

  WindowPlatform& open(const WindowOptions& options) {
    std::string error;
    platform_ = open_window_platform(options, error);
    if (platform_ == nullptr) throw std::runtime_error(error);
    auto& p = dynamic_cast<WindowPlatform&>(*platform_);
    // Cyan border, green cells, and a white block in the bottom-right cell.
    frame_.border = 3;
    for (Cell& cell : frame_.cells)
      cell = {' ', 0x20};
    frame_.cell(25, 80) = {0xDB, 0x2F};
    ++frame_.revision;
    p.attach_frame(frame_);
    settle(p);
    return p;
  }
  // Lets the window take its events and draw.
  static void settle(WindowPlatform& p) {
    for (int i = 0; i < 10; ++i)
      p.wait_for_key(30);
  }

  // What the X server shows of the window at (x, y), 0xRRGGBB.
  unsigned long shown(WindowPlatform& p, int x, int y) {
    const std::optional<X11Window> x11 = x11_window(p.window());
    EXPECT_TRUE(x11.has_value());
    if (!x11) return ~0UL;
    XImage* image = XGetImage(pixels_, x11->window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
  }

  // Sends a press of `key` to the window through our own connection, as the server would.
  void press_key(WindowPlatform& p, KeySym key) {
    const std::optional<X11Window> x11 = x11_window(p.window());
    ASSERT_TRUE(x11.has_value());
    XKeyEvent press{};
    press.type = KeyPress;
    press.display = pixels_;
    press.window = x11->window;
    press.root = DefaultRootWindow(pixels_);
    press.same_screen = True;
    press.keycode = XKeysymToKeycode(pixels_, key);
    XSendEvent(pixels_, press.window, True, KeyPressMask, reinterpret_cast<XEvent*>(&press));
    XFlush(pixels_);
  }

  // The screen fills the window as it really is: border at its corners, the white block in
  // the bottom-right cell of the picture laid out for that size, nothing cut off.
  void expect_drawn_for_real_size(WindowPlatform& p, const char* when) {
    const std::optional<WindowSize> size = real_window_size(p.window());
    ASSERT_TRUE(size.has_value()) << when;
    const DisplayLayout layout = layout_for(size->w, size->h);
    const WindowRect& s = layout.screen;
    const WindowRect& pic = layout.picture;
    const unsigned long cyan = 0x00AAAA, white = 0xFFFFFF;
    EXPECT_EQ(shown(p, s.x + 2, s.y + 2), cyan) << when;
    EXPECT_EQ(shown(p, s.x + s.w - 3, s.y + s.h - 3), cyan) << when;
    // The block is the last cell, 1/80 of the picture's width and 1/25 of its height.
    EXPECT_EQ(shown(p, pic.x + pic.w - pic.w / 160, pic.y + pic.h - pic.h / 50), white) << when;
    EXPECT_EQ(shown(p, pic.x + pic.w + 2, pic.y + pic.h + 2), cyan) << when;
  }

  std::unique_ptr<BareXServer> server_;
  Display* pixels_ = nullptr;  // our own connection, to read what the server shows
  Frame frame_;
  std::unique_ptr<Platform> platform_;
};

TEST_F(KioskTest, FullScreenOnAndOffIsDrawnForTheWindowsRealSize) {
  WindowOptions options;
  options.scale = 2;  // 640 x 480, well inside the 1024 x 768 screen
  WindowPlatform& p = open(options);
  expect_drawn_for_real_size(p, "at the start");
  struct Step {
    const char* what;
    SDL_Keycode sym;
    Uint16 mod;
  } steps[] = {
      {"F11 into full screen", SDLK_F11, 0},
      {"F11 out of it", SDLK_F11, 0},
      {"Alt+Enter into full screen", SDLK_RETURN, KMOD_LALT},
      {"Alt+Enter out of it", SDLK_RETURN, KMOD_LALT},
  };
  for (const Step& step : steps) {
    testing::push_key_down(step.sym, step.mod);
    settle(p);
    expect_drawn_for_real_size(p, step.what);
  }
}

TEST_F(KioskTest, StartedInFullScreenItIsDrawnForTheWindowsRealSize) {
  WindowOptions options;
  options.fullscreen = true;
  WindowPlatform& p = open(options);
  expect_drawn_for_real_size(p, "at the start");
  testing::push_key_down(SDLK_F11);
  settle(p);
  expect_drawn_for_real_size(p, "after leaving full screen");
}

// The window's title tells its keys; entering full screen shows for a moment how to leave it,
// over the screen, which is drawn as it was once the notice goes.
TEST_F(KioskTest, TheTitleTellsTheWindowKeysAndFullScreenSaysHowToLeaveIt) {
  WindowOptions options;
  options.scale = 2;
  WindowPlatform& p = open(options);
  const std::string title = SDL_GetWindowTitle(p.window());
  EXPECT_EQ(title.rfind("VERDANIS — F11 ", 0), 0u) << title;
  EXPECT_NE(title.find("Ctrl+F5"), std::string::npos) << title;

  // The picture's top-left corner, where a notice goes: white dots of its box and letters
  // over the green cells.
  const auto corner = [&](unsigned long colour) {
    const std::optional<WindowSize> size = real_window_size(p.window());
    const WindowRect& pic = layout_for(size->w, size->h).picture;
    int n = 0;
    for (int y = pic.y; y < pic.y + 40; y += 2)
      for (int x = pic.x; x < pic.x + 240; x += 2)
        n += shown(p, x, y) == colour;
    return n;
  };
  const unsigned long green = 0x00AA00, white = 0xFFFFFF;
  const int all = corner(green);
  EXPECT_EQ(all, 20 * 120) << "no notice in a window";
  const uint64_t revision = frame_.revision;

  // Timed from the press, since reading the corner back is slow under the sanitizers.
  const auto start = std::chrono::steady_clock::now();
  testing::push_key_down(SDLK_F11);
  settle(p);
  EXPECT_GT(corner(white), 100) << "the notice";
  while (corner(green) != all && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
    p.wait_for_key(100);
  EXPECT_EQ(corner(green), all) << "the screen as it was";
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
  EXPECT_EQ(frame_.revision, revision) << "the program's screen untouched";

  testing::push_key_down(SDLK_F11);  // out of full screen: nothing to tell
  settle(p);
  EXPECT_EQ(corner(green), all);
}

// On X11 the window's pixels go through memory shared with the server, sent without waiting
// for its answer: a changed cell is shown without the whole window being sent again, and a
// moving screen's short sleep (on the server's connection) ends as soon as a key comes.
TEST_F(KioskTest, PixelsGoThroughSharedMemoryAndAKeyEndsAShortSleep) {
  WindowOptions options;
  options.scale = 2;
  WindowPlatform& p = open(options);
  EXPECT_TRUE(p.pixels_shared());
  const std::optional<WindowSize> size = real_window_size(p.window());
  ASSERT_TRUE(size.has_value());
  const WindowRect& pic = layout_for(size->w, size->h).picture;
  const unsigned long green = 0x00AA00, white = 0xFFFFFF;
  ASSERT_EQ(shown(p, pic.x + pic.w / 160, pic.y + pic.h / 50), green);
  frame_.cell(1, 1) = {0xDB, 0x2F};
  ++frame_.revision;
  settle(p);
  EXPECT_EQ(shown(p, pic.x + pic.w / 160, pic.y + pic.h / 50), white) << "the changed cell";

  press_key(p, XK_a);
  const auto start = std::chrono::steady_clock::now();
  p.wait_for_key(200);
  const auto slept = std::chrono::steady_clock::now() - start;
  const std::optional<KeyEvent> key = p.next_key();
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->code, 'a');
  EXPECT_LT(slept, std::chrono::milliseconds(150)) << "the key ended the sleep";
}

// A moving screen asks for keys between its frames without waiting: the key is there at the
// first ask after it reaches the window, although SDL is asked for events only when the
// display server has sent something.
TEST_F(KioskTest, AKeyIsTakenAtTheFirstAskAfterItCame) {
  WindowOptions options;
  options.scale = 1;
  WindowPlatform& p = open(options);
  const auto ask_for = [&p](std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    std::optional<KeyEvent> key;
    while (!key && std::chrono::steady_clock::now() < end) {
      key = p.next_key();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return key;
  };
  ASSERT_FALSE(ask_for(std::chrono::milliseconds(100)).has_value()) << "asked while all is quiet";
  press_key(p, XK_b);
  const auto sent = std::chrono::steady_clock::now();
  const std::optional<KeyEvent> key = ask_for(std::chrono::milliseconds(2000));
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->code, 'b');
  EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::milliseconds(300));
}

// A rectangle reaching past the pixels (a long notice in a small window) is sent cut to them:
// the server refuses one that is not inside them, and Xlib ends the program on that error.
TEST_F(KioskTest, ARectangleReachingPastThePixelsIsSentCutToThem) {
  WindowOptions options;
  options.scale = 1;
  WindowPlatform& p = open(options);
  WindowCanvas canvas(p.window());
  SDL_Surface* pixels = canvas.fit();
  ASSERT_NE(pixels, nullptr);
  ASSERT_TRUE(canvas.shared());
  SDL_FillRect(pixels, nullptr, SDL_MapRGB(pixels->format, 0xFF, 0xFF, 0xFF));
  const SDL_Rect past{pixels->w - 10, -4, 624, 16};
  canvas.show(&past, 1, 0);
  const std::optional<X11Window> x11 = x11_window(p.window());
  ASSERT_TRUE(x11.has_value());
  XSync(x11->display, False);  // an error would arrive here
  EXPECT_EQ(shown(p, pixels->w - 5, 5), 0xFFFFFFUL);
}

}  // namespace
}  // namespace verdanis::platform
