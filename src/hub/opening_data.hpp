// Pictures, texts and timing of the opening animation.
#pragma once

#include <array>
#include <string_view>

#include "screen_base/picture_catalogue.hpp"

namespace verdanis::opening {

// Loaded in this order; the catalogue says into which buffer and where each one is put.
inline constexpr Picture kBackdrop = Picture::opening_backdrop;
inline constexpr std::array<Picture, 4> kFrames = {
    Picture::opening_frame_1, Picture::opening_frame_2, Picture::opening_frame_3,
    Picture::opening_frame_4};

inline constexpr int kSeriesRow = 23, kSeriesColumn = 1;
inline constexpr std::string_view kSeriesLine =
    "PHYTOVERS   Vers 1.00  ....... 1 \x8are partie: VERDANIS";

inline constexpr float kLengthSeconds = 10;

// One turn of the animation: a frame (1 to 4) and the pause code after it (0.1 s for code 0,
// 0.3 s for code 2). The last frame has no pause: the next turn's first frame follows at once.
struct FrameStep {
  int frame;
  int pause_code;
};
inline constexpr int kNoPause = -1;
inline constexpr std::array<FrameStep, 6> kTurn = {
    {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {3, 0}, {2, kNoPause}}};

}  // namespace verdanis::opening
