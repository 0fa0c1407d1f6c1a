// The eighteen picture files the program reads, in one table: the buffer each one is loaded
// into, where the screen that reads it puts it, and the area it must cover there. The screens
// load their pictures through it; the picture tool reads it too, and through the tool the
// rebuild script, and the tests and the fuzz target.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "console/image_buffer.hpp"
#include "console/screen.hpp"
#include "screen_base/image_buffers.hpp"

namespace verdanis {

class Console;

struct CataloguedPicture {
  std::string_view name;              // the file name as the program asks for it
  std::string_view role;              // what the picture is, in a teacher's words
  ImageBuffer ImageBuffers::*buffer;  // where it is loaded
  std::string_view buffer_name;
  size_t capacity;                // bytes the buffer holds
  int x, y;                       // where its top-left corner is put
  PutAction action;               // Copy, or InvertedCopy: the file holds the negative
  int cover_width, cover_height;  // the area grabbed back after the put (0: none)

  int max_width() const { return kScreenWidth - x; }
  int max_height() const { return kScreenHeight - y; }
  bool stored_inverted() const { return action == PutAction::InvertedCopy; }
};

std::span<const CataloguedPicture> picture_catalogue();

// The entry of a file name (its last path component, any case), if the program reads it.
const CataloguedPicture* find_catalogued_picture(std::string_view path);

// Loads the named picture into its buffer of `buffers`. The name must be in the catalogue.
void load_catalogued_picture(Console& c, ImageBuffers& buffers, std::string_view name);
// Puts the named picture from its buffer of `buffers` where its screen shows it.
void put_catalogued_picture(Console& c, const ImageBuffers& buffers, std::string_view name);

}  // namespace verdanis
