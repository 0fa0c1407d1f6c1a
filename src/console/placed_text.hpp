// A text at a row and column of the screen: text cells in text mode, the 8 x 8 grid of the
// graphics screen there.
#pragma once

#include <string_view>

namespace verdanis {

struct PlacedText {
  int row = 0, column = 0;
  std::string_view text;  // code page 437
};

}  // namespace verdanis
