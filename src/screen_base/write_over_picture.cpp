#include "screen_base/write_over_picture.hpp"

#include "console/image_buffer.hpp"

namespace verdanis {

namespace {
constexpr size_t kScratchBytes = 2 * 100;  // 100 words: room for one 8 x 8 cell
constexpr int kCell = 8;
}  // namespace

void write_over_picture(Console& console, std::string_view text, int row, int column) {
  ImageBuffer scratch(kScratchBytes);
  console.set_mode(GraphicsMode);  // no change when the screen is already in it
  for (size_t i = 0; i < text.size(); ++i) {
    const int cell_column = column + static_cast<int>(i);
    const int x = kCell * (cell_column - 1);
    const int y = kCell * (row - 1);
    const bool on_white = console.pixel_at(x + 1, y) == 1;
    console.write_at(row, cell_column, text.substr(i, 1));
    console.grab_block(x, y, x + kCell - 1, y + kCell - 1, scratch);
    console.put_block(x, y, scratch, on_white ? PutAction::InvertedCopy : PutAction::Copy);
  }
}

}  // namespace verdanis
