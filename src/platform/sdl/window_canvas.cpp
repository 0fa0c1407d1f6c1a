#include "platform/sdl/window_canvas.hpp"

#include "platform/sdl/x11_window.hpp"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#endif

#include <cstdint>
#include <limits>
#include <utility>

namespace verdanis::platform {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The server copies sent pixels as soon as it reads the request, well within a refresh. Pixels
// sent longer ago than this are taken; sooner, the canvas asks the server and waits before
// drawing over them (a burst of keys), as SDL does after every update.
constexpr int64_t kServerTakesUs = 50'000;

// Set by the error handler while the server is asked to attach the memory: a server that cannot
// reach it (on another machine) answers with an error, which Xlib hands to a plain function.
bool g_attach_refused = false;

int note_attach_error(Display*, XErrorEvent*) {
  g_attach_refused = true;
  return 0;
}

}  // namespace

struct WindowCanvas::SharedImage {
  Display* display = nullptr;
  Window window = 0;
  GC gc = nullptr;
  XShmSegmentInfo segment{};
  XImage* image = nullptr;
  SDL_Surface* surface = nullptr;
  int64_t sent_us = std::numeric_limits<int64_t>::min() / 2;

  SharedImage(Display* d, Window w) : display(d), window(w) {}
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;
  ~SharedImage() { release(); }

  void release() {
    if (surface != nullptr) SDL_FreeSurface(surface);
    surface = nullptr;
    if (image != nullptr) {
      if (segment.shmaddr != nullptr) {
        // The server keeps the memory until it detaches; ours goes now.
        XShmDetach(display, &segment);
        XFlush(display);
        shmdt(segment.shmaddr);
      }
      image->data = nullptr;  // not Xlib's to free
      XDestroyImage(image);
    }
    image = nullptr;
    segment = {};
    if (gc != nullptr) XFreeGC(display, gc);
    gc = nullptr;
  }

  // An image of the window's size, pixels of 0x00RRGGBB in memory the server reads; false
  // (and nothing held) when the window's visual or the server cannot have one.
  bool make(const XWindowAttributes& attributes) {
    release();
    const int width = attributes.width, height = attributes.height;
    const Visual* visual = attributes.visual;
    if ((attributes.depth != 24 && attributes.depth != 32) || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF) {
      return false;
    }
    image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                            ZPixmap, nullptr, &segment, static_cast<unsigned>(width),
                            static_cast<unsigned>(height));
    if (image == nullptr) return false;
    if (image->bits_per_pixel != 32 || image->byte_order != LSBFirst ||
        SDL_BYTEORDER != SDL_LIL_ENDIAN) {
      release();
      return false;
    }
    const auto bytes = static_cast<size_t>(image->bytes_per_line) * static_cast<size_t>(height);
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) {
      release();
      return false;
    }
    void* memory = shmat(segment.shmid, nullptr, 0);
    if (reinterpret_cast<intptr_t>(memory) == -1) {  // shmat's failure
      shmctl(segment.shmid, IPC_RMID, nullptr);
      release();
      return false;
    }
    segment.shmaddr = image->data = static_cast<char*>(memory);
    segment.readOnly = False;
    g_attach_refused = false;
    XErrorHandler before = XSetErrorHandler(note_attach_error);
    const Status attached = XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(before);
    // Marked for removal now: the system frees it once both sides let go, even after a crash.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (attached == 0 || g_attach_refused) {
      shmdt(segment.shmaddr);
      segment.shmaddr = nullptr;
      release();
      return false;
    }
    gc = XCreateGC(display, window, 0, nullptr);
    surface = SDL_CreateRGBSurfaceWithFormatFrom(image->data, width, height, 32,
                                                 image->bytes_per_line, SDL_PIXELFORMAT_RGB888);
    if (gc == nullptr || surface == nullptr) {
      release();
      return false;
    }
    return true;
  }

  void show(const SDL_Rect* rects, int count, int64_t now_us) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    if (count == 0) {
      rects = &whole;
      count = 1;
    }
    for (int i = 0; i < count; ++i) {
      // The server refuses (and Xlib then ends the program) a rectangle not inside the image.
      SDL_Rect r;
      if (SDL_IntersectRect(&rects[i], &whole, &r) != SDL_TRUE) continue;
      XShmPutImage(display, window, gc, image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                   static_cast<unsigned>(r.h), False);
    }
    XFlush(display);
    sent_us = now_us;
  }

  void before_drawing(int64_t now_us) {
    if (now_us - sent_us < kServerTakesUs) XSync(display, False);
    sent_us = std::numeric_limits<int64_t>::min() / 2;
  }
};

std::unique_ptr<WindowCanvas::SharedImage> WindowCanvas::share_pixels(
    SDL_Window* window, std::unique_ptr<SharedImage> held) {
  const std::optional<X11Window> x11 = x11_window(window);
  if (!x11 || XShmQueryExtension(x11->display) != True) return nullptr;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(x11->display, x11->window, &attributes) == 0 || attributes.width <= 0 ||
      attributes.height <= 0) {
    return nullptr;
  }
  if (held != nullptr && held->surface != nullptr && held->surface->w == attributes.width &&
      held->surface->h == attributes.height) {
    return held;
  }
  if (held == nullptr) held = std::make_unique<SharedImage>(x11->display, x11->window);
  if (!held->make(attributes)) return nullptr;
  return held;
}

#else  // no X11: SDL's window surface, always

struct WindowCanvas::SharedImage {
  SDL_Surface* surface = nullptr;
  void show(const SDL_Rect*, int, int64_t) {}
  void before_drawing(int64_t) {}
};

std::unique_ptr<WindowCanvas::SharedImage> WindowCanvas::share_pixels(
    SDL_Window*, std::unique_ptr<SharedImage>) {
  return nullptr;
}

#endif

WindowCanvas::WindowCanvas(SDL_Window* window) : window_(window) {}

WindowCanvas::~WindowCanvas() = default;

SDL_Surface* WindowCanvas::fit() {
  if (!sharing_refused_) {
    shared_ = share_pixels(window_, std::move(shared_));
    if (shared_ != nullptr) return shared_->surface;
    sharing_refused_ = true;
  }
  return SDL_GetWindowSurface(window_);
}

void WindowCanvas::before_drawing(int64_t now_us) {
  if (shared_ != nullptr) shared_->before_drawing(now_us);
}

void WindowCanvas::show(const SDL_Rect* rects, int count, int64_t now_us) {
  if (shared_ != nullptr) {
    shared_->show(rects, count, now_us);
  } else if (count == 0) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, rects, count);
  }
}

}  // namespace verdanis::platform
