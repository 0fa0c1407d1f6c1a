// Geometry, figure strings and sounds of the clock window.
#pragma once

#include <array>
#include <string_view>

#include "console/pixel_rect.hpp"

namespace verdanis::clock_window {

// The window in the top right corner of the graphics screen.
inline constexpr PixelRect kWindow{504, 7, 639, 91};

// The date line in its double frame: day, month, four-digit year.
inline constexpr std::array<PixelRect, 2> kDateFrames = {{{505, 77, 638, 90}, {506, 77, 637, 90}}};
inline constexpr int kDateFrameColour = 3;  // drawn white
inline constexpr int kDateRow = 11, kDateColumn = 67;

// The dial: 61 marks at turn angles -1, 5, 11, ... 359 round the centre, every fifth one long.
inline constexpr int kCentreX = 570, kCentreY = 40;
inline constexpr int kFirstMarkAngle = -1, kMarkStep = 6, kLastMarkAngle = 360;
inline constexpr int kLongMarkEvery = 5;

// Figure strings, each run after "TA=" and a reference to its angle. The hands return the pen
// to the centre.
inline constexpr std::string_view kShortMark = "bu21u1";
inline constexpr std::string_view kLongMark = "bu21u5";
inline constexpr std::string_view kMinuteHand = "NU15";
inline constexpr std::string_view kHourHand = "nU10";
inline constexpr std::string_view kSecondHand = "NU19";
inline constexpr std::string_view kClosing = "TA0R1";  // the turn angle back to 0

// The tick-tock, one tone a second, starting with the high one at each opening.
inline constexpr int kHighTick = 1000, kLowTick = 500;
inline constexpr double kTickLength = 0.1;  // clock ticks

}  // namespace verdanis::clock_window
