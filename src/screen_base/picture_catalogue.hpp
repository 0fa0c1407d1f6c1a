// The eighteen picture files the program reads, in one table: the buffer each one is loaded
// into, where the screen that reads it puts it, and the area it must cover there. The screens
// load their pictures through it; the picture tool reads it too, and through the tool the
// rebuild script, and the tests and the fuzz target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "console/image_buffer.hpp"
#include "console/pixel_rect.hpp"
#include "console/screen.hpp"
#include "screen_base/image_buffers.hpp"

namespace verdanis {

class Console;

// The pictures by their entry in the catalogue, in its order.
enum class Picture : uint8_t {
  bean_1,
  bean_2,
  bean_3,
  bean_4,  // PLAN1-4.DES
  pea_1,
  pea_2,
  pea_3,
  pea_4,  // POIS1, 2, 4, 5.DES
  micro_1,
  micro_2,
  micro_3,
  micro_4,
  title,
  opening_backdrop,
  opening_frame_1,
  opening_frame_2,
  opening_frame_3,
  opening_frame_4,
};
inline constexpr size_t kPictureCount = static_cast<size_t>(Picture::opening_frame_4) + 1;

// Every lesson picture covers this area; its file, put at the top left corner, fills it.
inline constexpr PixelRect kLessonPictureArea{0, 0, 200, 199};

struct CataloguedPicture {
  Picture id;
  std::string_view name;              // the file name as the program asks for it
  std::string_view role;              // what the picture is, in a teacher's words
  std::string_view shows;             // what it shows and on which screen, likewise
  std::string_view group;             // the pictures of its screen, likewise
  ImageBuffer ImageBuffers::*buffer;  // where it is loaded
  std::string_view buffer_name;
  size_t capacity;                // bytes the buffer holds
  int x, y;                       // where its top-left corner is put
  PutAction action;               // Copy, or InvertedCopy: the file holds the negative
  int cover_width, cover_height;  // the area grabbed back after the put (0: none)

  int max_width() const { return kScreenWidth - x; }
  int max_height() const { return kScreenHeight - y; }
  bool stored_inverted() const { return action == PutAction::InvertedCopy; }
  PixelRect cover_area() const { return {x, y, x + cover_width - 1, y + cover_height - 1}; }
};

std::span<const CataloguedPicture> picture_catalogue();
const CataloguedPicture& catalogued(Picture picture);

// The entry of a file name (its last path component, any case), if the program reads it.
const CataloguedPicture* find_catalogued_picture(std::string_view path);

// Loads the picture's file into its buffer of `buffers`.
void load_catalogued_picture(Console& c, ImageBuffers& buffers, Picture picture);
// Puts the picture from its buffer of `buffers` where its screen shows it.
void put_catalogued_picture(Console& c, const ImageBuffers& buffers, Picture picture);

}  // namespace verdanis
