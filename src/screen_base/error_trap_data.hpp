// Texts and geometry of the error box.
#pragma once

#include <array>
#include <string_view>

#include "console/errors.hpp"
#include "console/pixel_rect.hpp"

namespace verdanis::error_box {

// The white box in the middle of the graphics screen.
inline constexpr PixelRect kBox{160, 32, 472, 104};

// A missing file shows the list of the files the program needs, one line a row from row 6.
inline constexpr int kFileListNumber = kFileNotFound;
inline constexpr int kFileListRow = 6, kFileListColumn = 21;
inline constexpr std::array<std::string_view, 8> kFileList = {
    " Le  programme  ne   peut  fonctionner ",       " que  si  les 13  fichiers suivants se ",
    " trouvent dans le  m\x88me r\x82pertoire:    ", " PLAN1.DES    POIS1.DES    MICRO1.DES ",
    " PLAN2.DES    POIS2.DES    MICRO2.DES ",        " PLAN3.DES    POIS4.DES    MICRO3.DES ",
    " PLAN4.DES    POIS5.DES    MICRO4.DES ",        " VERDANIS.DES                         ",
};

// Any other failure shows its number, after a space where a sign would stand.
inline constexpr int kNumberRow = 10;
inline constexpr int kLabelColumn = 30, kNumberColumn = 47;
inline constexpr std::string_view kLabel = " Erreur DOS N\xf8 : ";

// The box waits this long for a key (546 clock ticks).
inline constexpr int kWaitSeconds = 30;

}  // namespace verdanis::error_box
