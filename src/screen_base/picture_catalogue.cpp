/*
 * Ties each picture to its file name, its load buffer and the place on screen where it is put, in
 * one table that is built and checked at compile time. picture() flattens the small Slot and Place
 * constants into one entry for each Picture id. Loading and putting are separate steps that read
 * the same entry: a picture has to be loaded before it is put, with no other picture of the same
 * buffer loaded in between. The functions here keep no state; the pixels live in the ImageBuffers
 * that the caller passes.
 */
#include "screen_base/picture_catalogue.hpp"

#include <array>

#include "console/console.hpp"
#include "platform/file_names.hpp"

namespace verdanis {

namespace {

using B = ImageBuffers;

// A buffer that picture files are loaded into.
struct Slot {
  // A pointer to member rather than to a buffer, so the table can be a compile-time constant and
  // work on whichever ImageBuffers the caller hands in.
  ImageBuffer ImageBuffers::*buffer;
  std::string_view name;
  // In bytes. It comes from the same constant that sizes the buffer in ImageBuffers, which keeps
  // the two equal.
  size_t capacity;
};
// Shared by the eight lesson pictures, the title and the opening's backdrop, so it holds one of
// these ten at a time.
constexpr Slot kLoad{&B::load_buffer, "load_buffer", B::kLoadBytes};
// Shared by micro_1, micro_3 and opening_frame_3: loading one of them takes the place of the
// others.
constexpr Slot kSeedMicro{&B::seed_micro_buffer, "seed_micro_buffer", B::kMicroBytes};
constexpr Slot kRootMicro{&B::root_micro_buffer, "root_micro_buffer", B::kMicroBytes};
constexpr Slot kNoduleMicro{&B::nodule_micro_buffer, "nodule_micro_buffer", B::kMicroBytes};
constexpr Slot kListBacking{&B::list_backing_buffer, "list_backing_buffer", B::kListBackingBytes};

// Where a screen puts a picture, and the area it grabs back afterwards.
struct Place {
  int x, y;
  PutAction action;
  // Both are 0 where nothing is grabbed back. cover_area() would then end at x - 1, left of where
  // it starts, so test for 0 before using it.
  int cover_width, cover_height;
};
constexpr Place kLessonPlace{kLessonPictureArea.x1, kLessonPictureArea.y1, PutAction::Copy,
                             kLessonPictureArea.width(), kLessonPictureArea.height()};
// The cover area runs from column 280 to 280 + 198 - 1 = 477 and from row 54 to 54 + 91 - 1 = 144.
constexpr Place kMicroPlace{280, 54, PutAction::Copy, 198, 91};
constexpr Place kTitlePlace{13, 17, PutAction::Copy, 0, 0};
constexpr Place kBackdropPlace{0, 10, PutAction::Copy, 0, 0};
// The frame files hold the negative, so the put has to invert them; a plain Copy would show black
// and white swapped.
constexpr Place kFramePlace{440, 0, PutAction::InvertedCopy, 0, 0};

// The roles and what each picture shows are in a teacher's words, which des shows translated:
// this marks them for the extraction of the messages and is the text itself.
constexpr std::string_view teacher_words(std::string_view english) {
  return english;
}

// What a picture shows, and the pictures of its screen.
struct Shows {
  std::string_view what;
  std::string_view group;
};

constexpr CataloguedPicture picture(Picture id, std::string_view name, std::string_view role,
                                    Shows shows, Slot slot, Place place) {
  // Filled by position, so this order must follow the fields of CataloguedPicture. Neighbours of
  // one type, such as x and y, could be swapped without a compile error.
  return {id,
          name,
          role,
          shows.what,
          shows.group,
          slot.buffer,
          slot.name,
          slot.capacity,
          place.x,
          place.y,
          place.action,
          place.cover_width,
          place.cover_height};
}

constexpr std::string_view kBean = teacher_words("the bean lesson's pictures");
constexpr std::string_view kPea = teacher_words("the pea lesson's pictures");
constexpr std::string_view kMicroscope = teacher_words("the microscope views");
constexpr std::string_view kOpening = teacher_words("the opening's frames");

constexpr std::string_view kLesson = teacher_words("a lesson picture");
constexpr std::string_view kMicro = teacher_words("a microscope view");
constexpr std::string_view kFrame = teacher_words("a frame of the opening");

using P = Picture;
// The numbers in the file names do not follow the ids everywhere: pea_3 is POIS4.DES and pea_4 is
// POIS5.DES.
constexpr std::array<CataloguedPicture, kPictureCount> kCatalogue{{
    picture(P::bean_1, "PLAN1.DES", kLesson, {teacher_words("bean germination, picture 1"), kBean},
            kLoad, kLessonPlace),
    picture(P::bean_2, "PLAN2.DES", kLesson, {teacher_words("bean germination, picture 2"), kBean},
            kLoad, kLessonPlace),
    picture(P::bean_3, "PLAN3.DES", kLesson, {teacher_words("bean germination, picture 3"), kBean},
            kLoad, kLessonPlace),
    picture(P::bean_4, "PLAN4.DES", kLesson, {teacher_words("bean germination, picture 4"), kBean},
            kLoad, kLessonPlace),
    picture(P::pea_1, "POIS1.DES", kLesson, {teacher_words("pea germination, picture 1"), kPea},
            kLoad, kLessonPlace),
    picture(P::pea_2, "POIS2.DES", kLesson, {teacher_words("pea germination, picture 2"), kPea},
            kLoad, kLessonPlace),
    picture(P::pea_3, "POIS4.DES", kLesson, {teacher_words("pea germination, picture 3"), kPea},
            kLoad, kLessonPlace),
    picture(P::pea_4, "POIS5.DES", kLesson, {teacher_words("pea germination, picture 4"), kPea},
            kLoad, kLessonPlace),
    picture(P::micro_1, "MICRO1.DES", kMicro,
            {teacher_words("the bean seed under the microscope, on bean picture 1"), kMicroscope},
            kSeedMicro, kMicroPlace),
    picture(P::micro_2, "MICRO2.DES", kMicro,
            {teacher_words("a root tip under the microscope, on bean picture 3"), kMicroscope},
            kRootMicro, kMicroPlace),
    picture(P::micro_3, "MICRO3.DES", kMicro,
            {teacher_words("the pea seed under the microscope, on pea picture 1"), kMicroscope},
            kSeedMicro, kMicroPlace),
    picture(P::micro_4, "MICRO4.DES", kMicro,
            {teacher_words("a root nodule under the microscope, on pea picture 4"), kMicroscope},
            kNoduleMicro, kMicroPlace),
    picture(P::title, "VERDANIS.DES", teacher_words("the title picture"),
            {teacher_words("the title page"), teacher_words("the title page")}, kLoad, kTitlePlace),
    picture(P::opening_backdrop, "phytover.DES", teacher_words("the backdrop of the opening"),
            {teacher_words("the opening, its backdrop"), kOpening}, kLoad, kBackdropPlace),
    picture(P::opening_frame_1, "pois11.des", kFrame,
            {teacher_words("the opening, frame 1"), kOpening}, kRootMicro, kFramePlace),
    picture(P::opening_frame_2, "pois22.des", kFrame,
            {teacher_words("the opening, frame 2"), kOpening}, kNoduleMicro, kFramePlace),
    picture(P::opening_frame_3, "pois44.des", kFrame,
            {teacher_words("the opening, frame 3"), kOpening}, kSeedMicro, kFramePlace),
    picture(P::opening_frame_4, "pois55.des", teacher_words("the last frame of the opening"),
            {teacher_words("the opening, frame 4"), kOpening}, kListBacking, kFramePlace),
}};

// Each entry stands at the index of its id, so that catalogued() is a look-up.
constexpr bool entries_in_id_order() {
  for (size_t i = 0; i < kCatalogue.size(); ++i) {
    // Also catches an entry left out at the end: the last element would be zero-initialised, and
    // its id 0 differs from its index 17.
    if (static_cast<size_t>(kCatalogue[i].id) != i) return false;
  }
  return true;
}
static_assert(entries_in_id_order());

}  // namespace

std::span<const CataloguedPicture> picture_catalogue() {
  // The table has static storage, so this span, and pointers or references to its entries, stay
  // valid for the whole run.
  return kCatalogue;
}

const CataloguedPicture& catalogued(Picture picture) {
  // The index is not checked: `picture` must be one of the enumerators.
  return kCatalogue[static_cast<size_t>(picture)];
}

const CataloguedPicture* find_catalogued_picture(std::string_view path) {
  // Either separator ends a folder (Windows takes both); no picture's name holds one.
  const size_t slash = path.find_last_of("/\\");
  // "C:\DATA\plan1.des" gives "plan1.des". A path without a separator is taken whole, and one that
  // ends in a separator gives an empty name, which no entry has.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const CataloguedPicture& p : kCatalogue) {
    if (platform::same_name_ignoring_case(p.name, name)) return &p;
  }
  return nullptr;
}

void load_catalogued_picture(Console& c, ImageBuffers& buffers, Picture picture) {
  const CataloguedPicture& entry = catalogued(picture);
  c.load_picture(entry.name, buffers.*(entry.buffer));
}

void put_catalogued_picture(Console& c, const ImageBuffers& buffers, Picture picture) {
  const CataloguedPicture& entry = catalogued(picture);
  // Puts whatever the buffer holds now. After a load of micro_3, putting micro_1 would show the
  // pea seed, since both use seed_micro_buffer.
  c.put_block(entry.x, entry.y, buffers.*(entry.buffer), entry.action);
}

}  // namespace verdanis
