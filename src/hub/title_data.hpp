// Texts and geometry of the title page.
#pragma once

#include <string_view>

#include "screen_base/picture_catalogue.hpp"

namespace verdanis::title {

inline constexpr Picture kPicture = Picture::title;

// The banner window under the picture: a black strip with a white frame, and the text row in
// it, whose last column is 76.
inline constexpr int kBannerLeft = 23, kBannerTop = 151, kBannerRight = 608, kBannerBottom = 160;
inline constexpr int kBannerRow = 20;
inline constexpr int kEntryColumn = 75;    // where the text starts running in
inline constexpr int kWindowColumn = 4;    // the window's first column
inline constexpr int kWindowWidth = 73;    // columns 4 to 76
inline constexpr int kScrollFrames = 221;  // after the run-in, until the window is empty

// The banner: two sentences and the framed notice with the prompt.
inline constexpr std::string_view kSeries = "VERDANIS  est le premier volume de PHYTOVERS.   ";
inline constexpr std::string_view kSubject =
    "Cette partie traite de la germination et des racines.      ";
inline constexpr std::string_view kNoticeLine =
    "**********  VERDANIS  -  Version 1.00  -  (c) Les auteurs, 2026  **********";
inline constexpr std::string_view kPrompt = "- Pressez une touche -";
inline constexpr int kSpacesBeforePrompt = 17, kSpacesAfterPrompt = 22;

}  // namespace verdanis::title
