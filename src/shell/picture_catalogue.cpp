/*
 * Keeps the eighteen picture files in one table, with the buffer each is loaded into and how it is
 * put on screen, and finds an entry by file name. Loading goes through the same search: the name
 * leads to an entry, and the entry picks the member of the caller's ImageBuffers that receives the
 * file. Several pictures share a buffer, so a load replaces what an earlier one left there.
 */
#include "shell/picture_catalogue.hpp"

#include <array>
#include <cassert>

#include "console/console.hpp"
#include "platform/data_dir.hpp"

namespace verdanis {

namespace {

using B = ImageBuffers;
constexpr PutAction kCopy = PutAction::Copy;
constexpr PutAction kInverted = PutAction::InvertedCopy;

constexpr std::string_view kLesson = "a lesson picture";
constexpr std::string_view kMicro = "a microscope view";
constexpr std::string_view kFrame = "a frame of the opening";

// The buffer's name and capacity describe the member that the pointer before them selects, so the
// three have to change together.
const std::array<CataloguedPicture, 18> kCatalogue{{
    {"PLAN1.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"PLAN2.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"PLAN3.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"PLAN4.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"POIS1.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"POIS2.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"POIS4.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"POIS5.DES", kLesson, &B::load_buffer, "load_buffer", B::kLoadBytes, 0, 0, kCopy, 201, 200},
    {"MICRO1.DES", kMicro, &B::seed_micro_buffer, "seed_micro_buffer", B::kMicroBytes, 280, 54,
     kCopy, 198, 91},
    {"MICRO2.DES", kMicro, &B::root_micro_buffer, "root_micro_buffer", B::kMicroBytes, 280, 54,
     kCopy, 198, 91},
    {"MICRO3.DES", kMicro, &B::seed_micro_buffer, "seed_micro_buffer", B::kMicroBytes, 280, 54,
     kCopy, 198, 91},
    {"MICRO4.DES", kMicro, &B::nodule_micro_buffer, "nodule_micro_buffer", B::kMicroBytes, 280, 54,
     kCopy, 198, 91},
    {"VERDANIS.DES", "the title picture", &B::load_buffer, "load_buffer", B::kLoadBytes, 13, 17,
     kCopy, 0, 0},
    {"phytover.DES", "the backdrop of the opening", &B::load_buffer, "load_buffer", B::kLoadBytes,
     0, 10, kCopy, 0, 0},
    {"pois11.des", kFrame, &B::root_micro_buffer, "root_micro_buffer", B::kMicroBytes, 440, 0,
     kInverted, 0, 0},
    {"pois22.des", kFrame, &B::nodule_micro_buffer, "nodule_micro_buffer", B::kMicroBytes, 440, 0,
     kInverted, 0, 0},
    {"pois44.des", kFrame, &B::seed_micro_buffer, "seed_micro_buffer", B::kMicroBytes, 440, 0,
     kInverted, 0, 0},
    {"pois55.des", "the last frame of the opening", &B::list_backing_buffer, "list_backing_buffer",
     B::kListBackingBytes, 440, 0, kInverted, 0, 0},
}};

}  // namespace

std::span<const CataloguedPicture> picture_catalogue() {
  return kCatalogue;
}

const CataloguedPicture* find_catalogued_picture(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  // "disk/plan1.des" gives "plan1.des"; without a slash the whole path is the name.
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  for (const CataloguedPicture& p : kCatalogue) {
    if (platform::same_name_ignoring_case(p.name, name)) return &p;
  }
  // Null means that the table has no such file, so a caller with an arbitrary path has to test for
  // it.
  return nullptr;
}

void load_catalogued_picture(Console& c, ImageBuffers& buffers, std::string_view name) {
  const CataloguedPicture* entry = find_catalogued_picture(name);
  // Stricter than the search, which ignores case and folders: "plan1.des" finds the entry
  // PLAN1.DES but fails here. With NDEBUG the check is compiled out, so `name` must be spelled as
  // in the table.
  assert(entry != nullptr && entry->name == name);
  c.load_picture(entry->name, buffers.*(entry->buffer));
}

}  // namespace verdanis
