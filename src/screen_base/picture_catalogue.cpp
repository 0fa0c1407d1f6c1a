#include "screen_base/picture_catalogue.hpp"

#include <array>
#include <cassert>

#include "console/console.hpp"
#include "platform/file_names.hpp"

namespace verdanis {

namespace {

using B = ImageBuffers;

// A buffer that picture files are loaded into.
struct Slot {
  ImageBuffer ImageBuffers::*buffer;
  std::string_view name;
  size_t capacity;
};
constexpr Slot kLoad{&B::load_buffer, "load_buffer", B::kLoadBytes};
constexpr Slot kSeedMicro{&B::seed_micro_buffer, "seed_micro_buffer", B::kMicroBytes};
constexpr Slot kRootMicro{&B::root_micro_buffer, "root_micro_buffer", B::kMicroBytes};
constexpr Slot kNoduleMicro{&B::nodule_micro_buffer, "nodule_micro_buffer", B::kMicroBytes};
constexpr Slot kListBacking{&B::list_backing_buffer, "list_backing_buffer", B::kListBackingBytes};

// Where a screen puts a picture, and the area it grabs back afterwards.
struct Place {
  int x, y;
  PutAction action;
  int cover_width, cover_height;
};
constexpr Place kLessonPlace{0, 0, PutAction::Copy, 201, 200};
constexpr Place kMicroPlace{280, 54, PutAction::Copy, 198, 91};
constexpr Place kTitlePlace{13, 17, PutAction::Copy, 0, 0};
constexpr Place kBackdropPlace{0, 10, PutAction::Copy, 0, 0};
constexpr Place kFramePlace{440, 0, PutAction::InvertedCopy, 0, 0};

constexpr CataloguedPicture picture(std::string_view name, std::string_view role, Slot slot,
                                    Place place) {
  return {name,    role,    slot.buffer,  slot.name,         slot.capacity,
          place.x, place.y, place.action, place.cover_width, place.cover_height};
}

// The roles are in a teacher's words, which des shows translated: this marks them for the
// extraction of the messages and is the text itself.
constexpr std::string_view teacher_words(std::string_view english) {
  return english;
}

constexpr std::string_view kLesson = teacher_words("a lesson picture");
constexpr std::string_view kMicro = teacher_words("a microscope view");
constexpr std::string_view kFrame = teacher_words("a frame of the opening");

const std::array<CataloguedPicture, 18> kCatalogue{{
    picture("PLAN1.DES", kLesson, kLoad, kLessonPlace),
    picture("PLAN2.DES", kLesson, kLoad, kLessonPlace),
    picture("PLAN3.DES", kLesson, kLoad, kLessonPlace),
    picture("PLAN4.DES", kLesson, kLoad, kLessonPlace),
    picture("POIS1.DES", kLesson, kLoad, kLessonPlace),
    picture("POIS2.DES", kLesson, kLoad, kLessonPlace),
    picture("POIS4.DES", kLesson, kLoad, kLessonPlace),
    picture("POIS5.DES", kLesson, kLoad, kLessonPlace),
    picture("MICRO1.DES", kMicro, kSeedMicro, kMicroPlace),
    picture("MICRO2.DES", kMicro, kRootMicro, kMicroPlace),
    picture("MICRO3.DES", kMicro, kSeedMicro, kMicroPlace),
    picture("MICRO4.DES", kMicro, kNoduleMicro, kMicroPlace),
    picture("VERDANIS.DES", teacher_words("the title picture"), kLoad, kTitlePlace),
    picture("phytover.DES", teacher_words("the backdrop of the opening"), kLoad, kBackdropPlace),
    picture("pois11.des", kFrame, kRootMicro, kFramePlace),
    picture("pois22.des", kFrame, kNoduleMicro, kFramePlace),
    picture("pois44.des", kFrame, kSeedMicro, kFramePlace),
    picture("pois55.des", teacher_words("the last frame of the opening"), kListBacking,
            kFramePlace),
}};

}  // namespace

std::span<const CataloguedPicture> picture_catalogue() {
  return kCatalogue;
}

const CataloguedPicture* find_catalogued_picture(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const CataloguedPicture& p : kCatalogue) {
    if (platform::same_name_ignoring_case(p.name, name)) return &p;
  }
  return nullptr;
}

void load_catalogued_picture(Console& c, ImageBuffers& buffers, std::string_view name) {
  const CataloguedPicture* entry = find_catalogued_picture(name);
  assert(entry != nullptr && entry->name == name);
  c.load_picture(entry->name, buffers.*(entry->buffer));
}

void put_catalogued_picture(Console& c, const ImageBuffers& buffers, std::string_view name) {
  const CataloguedPicture* entry = find_catalogued_picture(name);
  assert(entry != nullptr && entry->name == name);
  c.put_block(entry->x, entry->y, buffers.*(entry->buffer), entry->action);
}

}  // namespace verdanis
