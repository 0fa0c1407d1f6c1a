/*
 * Opens the SDL window and draws the attached frame into it, with a short notice on top when one
 * is set. Window events, notices and full-screen switches draw nothing themselves: they set flags
 * such as layout_stale_, repaint_ and exposed_, which stale() reads and present() acts on.
 * present() refits the layout if needed, turns the frame into native rows, scales them into the
 * canvas's surface and has the canvas send what was touched. The caller supplies the time and
 * keeps the pace: present() does not check next_present_us() itself.
 */
#include "platform/sdl/window_display.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "i18n/messages.hpp"
#include "platform/font.hpp"
#include "platform/sdl/key_translation.hpp"
#include "platform/sdl/real_window_size.hpp"

namespace verdanis::platform {

namespace {

constexpr int kDefaultRefreshHz = 60;

SDL_Rect to_sdl(const WindowRect& r) {
  return {r.x, r.y, r.w, r.h};
}

}  // namespace

std::unique_ptr<WindowDisplay> WindowDisplay::open(int scale, WindowSize remembered,
                                                   bool fullscreen, const std::string& title,
                                                   std::string& error) {
  // On X11 the window's pixels go straight to the server (shared memory), which costs far
  // less than an OpenGL context when the only OpenGL is a software one, and only the rows
  // that changed are sent.
  const char* driver = SDL_GetCurrentVideoDriver();
  // Set before the window is created, since SDL consults the hint when it chooses how to back the
  // window's surface.
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_Rect desktop{0, 0, 0, 0};
  // A desktop of 0 × 0 stands for unknown bounds; the clamp of a remembered size below is skipped
  // then.
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = {0, 0, 0, 0};
  if (scale > 0) {
    const int fitted = scale_that_fits(scale, desktop.w, desktop.h);
    if (fitted < scale) {
      std::fprintf(stderr, "verdanis: %s\n",
                   formatted(tr("--scale %d does not fit the desktop (%d × %d): using --scale %d"),
                             scale, desktop.w, desktop.h, fitted)
                       .c_str());
      scale = fitted;
    }
  }
  WindowSize size = initial_window_size(scale, desktop.w, desktop.h);
  // A remembered size counts only when no scale was asked for. The minimum is applied last, so it
  // wins over the desktop: 1600 × 200 remembered on a 1280 × 1000 desktop becomes 1280 × 200, then
  // 1280 × 240.
  if (scale == 0 && remembered.w > 0 && remembered.h > 0) {
    size = remembered;
    if (desktop.w > 0 && desktop.h > 0)
      size = {std::min(size.w, desktop.w), std::min(size.h, desktop.h)};
    size = {std::max(size.w, 320), std::max(size.h, 240)};
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (window == nullptr) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  if (fullscreen) SDL_ShowCursor(SDL_DISABLE);
  // From here the display owns the window, so the early return below destroys it too; the error
  // text is copied before that happens.
  std::unique_ptr<WindowDisplay> display(new WindowDisplay(window));
  // Gives windowed_size() an answer when the window opens in full screen and has never had a size
  // of its own.
  display->windowed_size_ = size;
  if (!display->fit_to_window()) {
    error = SDL_GetError();
    return nullptr;
  }
  return display;
}

// SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so the mask finds either
// mode. Shown and wanted start equal, which means no switch is pending.
WindowDisplay::WindowDisplay(SDL_Window* window) : window_(window), canvas_(window) {
  read_refresh_rate();
  fullscreen_shown_ = fullscreen_wanted_ =
      (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

// The window goes first and canvas_ after it, as members are destroyed once this body has run: the
// canvas's clean-up must not need the window.
WindowDisplay::~WindowDisplay() {
  SDL_DestroyWindow(window_);
}

void WindowDisplay::read_refresh_rate() {
  SDL_DisplayMode mode{};
  const int index = SDL_GetWindowDisplayIndex(window_);
  int hz = kDefaultRefreshHz;
  // SDL reports a rate of 0 when it does not know it; the default then also keeps the division
  // below from dividing by zero. 60 Hz gives 16666 µs, 144 Hz gives 6944.
  if (index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  refresh_us_ = 1'000'000 / hz;
}

bool WindowDisplay::stale() const {
  // The flags stay set while the window is hidden, so whatever changed meanwhile is drawn once it
  // is visible again.
  if (!visible_) return false;
  return layout_stale_ || repaint_ || exposed_ || (!notice_.empty() && !notice_drawn_) ||
         (frame_ != nullptr && frame_->revision != shown_revision_);
}

// On failure layout_stale_ stays set, so the next present() comes back here before it touches the
// null surface. On success everything is repainted, because a new surface holds none of the old
// pixels.
bool WindowDisplay::fit_to_window() {
  surface_ = canvas_.fit();
  if (surface_ == nullptr) return false;
  // The surface may be larger than the window shows (full screen refused): draw for what
  // is seen, from the top-left corner where the window shows the surface.
  WindowSize area{surface_->w, surface_->h};
  if (const std::optional<WindowSize> real = real_window_size(window_)) {
    area = {std::min(area.w, real->w), std::min(area.h, real->h)};
  }
  const DisplayLayout layout = layout_for(area.w, area.h);
  if (layout.picture.w != scaler_.width() || layout.picture.h != scaler_.height()) {
    scaler_.set_size(layout.picture.w, layout.picture.h);
  }
  layout_ = layout;
  layout_stale_ = false;
  repaint_ = true;
  return true;
}

RowBand WindowDisplay::draw_rows(RowBand changed) {
  const bool lock = SDL_MUSTLOCK(surface_);
  if (lock && SDL_LockSurface(surface_) != 0) return {};
  const int bytes_per_pixel = surface_->format->BytesPerPixel;
  // Worked out after the lock, as the pixel pointer may only be valid while it is held. The scaler
  // counts rows from the picture's top, so the picture's offset is added here.
  auto* origin = static_cast<uint8_t*>(surface_->pixels) +
                 static_cast<ptrdiff_t>(layout_.picture.y) * surface_->pitch +
                 static_cast<ptrdiff_t>(layout_.picture.x) * bytes_per_pixel;
  const int width = scaler_.width();
  const Uint32 format = surface_->format->format;
  const int pitch = surface_->pitch;
  const RowBand rows = scaler_.update(native_.rows(), changed, [&](int y, const uint32_t* row) {
    uint8_t* target = origin + static_cast<ptrdiff_t>(y) * pitch;
    // The scaler's rows already have this format and are copied as they are; any other format is
    // converted row by row.
    if (format == SDL_PIXELFORMAT_RGB888) {
      std::memcpy(target, row, sizeof(uint32_t) * static_cast<size_t>(width));
    } else {
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, row,
                        width * static_cast<int>(sizeof(uint32_t)), format, target, pitch);
    }
  });
  if (lock) SDL_UnlockSurface(surface_);
  return rows;
}

bool WindowDisplay::present(int64_t now_us) {
  if (!stale()) return false;
  if (layout_stale_ && !fit_to_window()) {
    last_present_us_ = now_us;  // try again one refresh later
    return false;
  }
  canvas_.before_drawing(now_us);
  RowBand changed;
  Rgb margin{};
  if (frame_ != nullptr) {
    changed = native_.update(*frame_);
    margin = margin_colour(*frame_);
    // Noted even if nothing turns out to look different; otherwise stale() would stay true for
    // this frame.
    shown_revision_ = frame_->revision;
  }
  // The border changes no pixel of the picture, so it is compared on its own.
  if (margin != shown_margin_) repaint_ = true;
  shown_margin_ = margin;
  const SDL_Rect notice = to_sdl(notice_rect());
  // Painted from back to front: black over the whole surface, the border colour, the picture, then
  // the notice.
  if (repaint_) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    const SDL_Rect screen = to_sdl(layout_.screen);
    SDL_FillRect(surface_, &screen, SDL_MapRGB(surface_->format, margin.r, margin.g, margin.b));
    if (frame_ != nullptr) draw_rows({0, kPixelHeight});
    draw_notice();
    canvas_.show(nullptr, 0, now_us);
  } else if (const RowBand rows = changed.empty() ? RowBand{} : draw_rows(changed); !rows.empty()) {
    // The rows may have been drawn over the notice: it goes back on top.
    draw_notice();
    // The band's end is exclusive and its rows count from the picture's top: with the picture at y
    // = 60, rows 100 to 108 send 8 lines from y = 160.
    const SDL_Rect updated[] = {{layout_.picture.x, layout_.picture.y + rows.first,
                                 layout_.picture.w, rows.end - rows.first},
                                notice};
    canvas_.show(updated, notice.w > 0 ? 2 : 1, now_us);
  } else if (exposed_) {
    draw_notice();
    canvas_.show(nullptr, 0, now_us);
  } else if (!notice_.empty() && !notice_drawn_) {
    draw_notice();
    canvas_.show(&notice, 1, now_us);
  } else {
    // last_present_us_ is left alone, so the next real change need not wait another refresh.
    return false;  // a new revision that looks the same
  }
  repaint_ = exposed_ = false;
  last_present_us_ = now_us;
  return true;
}

void WindowDisplay::show_notice(std::string_view text, int64_t until_us) {
  notice_.clear();
  // The characters typed text would give: printable code page 437 ones only.
  for (const KeyEvent& key : translate_text(text))
    notice_.push_back(key.code);
  notice_until_us_ = until_us;
  notice_drawn_ = false;
  repaint_ = true;  // a longer notice before may still be on the surface
}

void WindowDisplay::expire_notice(int64_t now_us) {
  if (notice_.empty() || now_us < notice_until_us_) return;
  notice_.clear();
  repaint_ = true;
}

int64_t WindowDisplay::notice_ends_us() const {
  return notice_.empty() ? std::numeric_limits<int64_t>::max() : notice_until_us_;
}

WindowRect WindowDisplay::notice_rect() const {
  if (notice_.empty()) return {};
  const WindowRect& picture = layout_.picture;
  const int length = static_cast<int>(notice_.size());
  // Glyphs three times a text cell's height on a large window, never wider than the picture.
  const int scale = std::max(1, std::min(picture.h / 300, (picture.w - 32) / (8 * length + 8)));
  const int pad = 4 * scale;
  return {picture.x + pad, picture.y + pad, 8 * scale * length + 2 * pad, 8 * scale + 2 * pad};
}

void WindowDisplay::draw_notice() {
  if (notice_.empty()) return;
  const WindowRect box = notice_rect();
  // Must stay the inverse of the height in notice_rect(): 32 / 16 gives back the scale of 2.
  const int scale = box.h / 16;  // the box is 8 * scale high plus 4 * scale above and below
  const Uint32 white = SDL_MapRGB(surface_->format, 0xFF, 0xFF, 0xFF);
  const SDL_Rect outer = to_sdl(box);
  SDL_FillRect(surface_, &outer, white);
  const SDL_Rect inner{box.x + scale, box.y + scale, box.w - 2 * scale, box.h - 2 * scale};
  SDL_FillRect(surface_, &inner, SDL_MapRGB(surface_->format, 0, 0, 0));
  const int left = box.x + 4 * scale;
  const int top = box.y + 4 * scale;
  for (size_t i = 0; i < notice_.size(); ++i) {
    const Glyph& g = glyph(notice_[i]);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The highest bit is the leftmost pixel: a row of 0xC0 lights x = 0 and x = 1.
        if ((g[static_cast<size_t>(y)] & (0x80 >> x)) == 0) continue;
        const SDL_Rect dot{left + (static_cast<int>(i) * 8 + x) * scale, top + y * scale, scale,
                           scale};
        SDL_FillRect(surface_, &dot, white);
      }
    }
  }
  notice_drawn_ = true;
}

void WindowDisplay::handle_window_event(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      layout_stale_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Stops present() from drawing until one of the events below makes the window visible again.
      visible_ = false;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      visible_ = true;
      exposed_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      // Also after a window manager has resized the window without SDL seeing a new size.
      exposed_ = true;
      layout_stale_ = true;
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      read_refresh_rate();
      break;
    default:
      break;
  }
}

WindowSize WindowDisplay::windowed_size() const {
  // Goes by what is shown, not what is wanted: while a switch waits, the window still has its old
  // size.
  if (fullscreen_shown_) return windowed_size_;
  WindowSize size;
  SDL_GetWindowSize(window_, &size.w, &size.h);
  return size;
}

bool WindowDisplay::switch_fullscreen_if_due(int64_t now_us) {
  if (fullscreen_wanted_ == fullscreen_shown_ || now_us < fullscreen_switch_due_us()) return false;
  // Has to be read before the switch, while fullscreen_shown_ is still false; afterwards SDL would
  // report the full-screen size.
  if (fullscreen_wanted_) windowed_size_ = windowed_size();
  SDL_SetWindowFullscreen(window_, fullscreen_wanted_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_ShowCursor(fullscreen_wanted_ ? SDL_DISABLE : SDL_ENABLE);
  fullscreen_shown_ = fullscreen_wanted_;
  last_switch_us_ = now_us;
  layout_stale_ = true;
  return fullscreen_shown_;
}

int64_t WindowDisplay::fullscreen_switch_due_us() const {
  // An even number of toggles brings wanted back to shown, and the switch is dropped.
  if (fullscreen_wanted_ == fullscreen_shown_) return std::numeric_limits<int64_t>::max();
  // last_switch_us_ starts far in the past, so the first request is due at once and the sum cannot
  // overflow.
  return last_switch_us_ + refresh_us_;
}

}  // namespace verdanis::platform
