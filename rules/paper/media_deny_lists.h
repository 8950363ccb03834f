// The media that each feature refuses: for each MediaFeature code (0 to
// 32) a deny list, for some codes chosen by the installed units.
//
// A list is constant data: rows in the order type, weights in ascending
// index, prepunched, ended by a row that holds the value count of each
// component. Each row names one refused value; its other three components
// hold their value counts, which stand for any value.
#pragma once

#include <cstdint>

#include "settings/paper/tray_media.h"
#include "settings/record/installable_options.h"

namespace rules {

// A separate code space from PaperFeature.
using MediaFeature = std::int32_t;

namespace media_feature {
inline constexpr MediaFeature kDuplexOn = 0;
inline constexpr MediaFeature kFaceDown = 1;
inline constexpr MediaFeature kPunch2Holes = 2;
inline constexpr MediaFeature kPunch3Holes = 3;
inline constexpr MediaFeature kPunch4Holes = 4;
inline constexpr MediaFeature kPunchGBCStreampunch = 5;
inline constexpr MediaFeature kStapleAny = 6;
inline constexpr MediaFeature kFoldZ = 7;
inline constexpr MediaFeature kOffsetOn = 8;
inline constexpr MediaFeature kFoldCenter = 9;
inline constexpr MediaFeature kFoldLetter = 10;
inline constexpr MediaFeature kFoldZigZag = 11;
inline constexpr MediaFeature kFoldDoubleParallel = 12;
inline constexpr MediaFeature kFoldGate = 13;
inline constexpr MediaFeature kStitch2PositionsCreased = 14;
inline constexpr MediaFeature kStitch4PositionsCreased = 15;
inline constexpr MediaFeature kFoldMultiLetterCreased = 16;
inline constexpr MediaFeature kFoldMultiCenterCreased = 17;
inline constexpr MediaFeature kFoldMultiLetter = 18;
inline constexpr MediaFeature kFoldMultiCenter = 19;
inline constexpr MediaFeature kStitchOn = 20;
inline constexpr MediaFeature kTrimOn = 21;
inline constexpr MediaFeature kSquareFoldOn = 22;
inline constexpr MediaFeature kCreaseOn = 23;
inline constexpr MediaFeature kSlitOn = 24;
inline constexpr MediaFeature kOutputStackerMain = 25;
inline constexpr MediaFeature kOutputMultiFold = 26;
inline constexpr MediaFeature kHeaderPageOn = 27;
inline constexpr MediaFeature kFrontCoverOn = 28;
inline constexpr MediaFeature kBackCoverOn = 29;
inline constexpr MediaFeature kPerfectBindBody = 30;
inline constexpr MediaFeature kPerfectBindCover = 31;
inline constexpr MediaFeature kRingBindingOn = 32;
}  // namespace media_feature

// A deny row has the shape of a tray's media.
using MediaDenyRow = settings::TrayMedia;

// The value counts: in a tray's media a component that is not given, in a
// deny row a component that takes no part.
inline constexpr MediaDenyRow kMediaNotGiven{};

// The first row of the feature's list; null for a code outside 0 to 32.
// The installed units choose among the lists of codes 2, 3, 4, 8, 18, 19, 20
// and 25; without installed options those codes refuse nothing.
const MediaDenyRow* MediaDenyList(MediaFeature code, const settings::InstallableOptions* installed) noexcept;

}  // namespace rules
