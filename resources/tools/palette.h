// The colours of every picture the build draws, once: the page-button
// pictograms and the pictures of the pages share them, so that a sheet, a
// staple or a highlight looks the same wherever it appears.
#pragma once

#include "resources/tools/raster.h"

namespace ui_resources {

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
// Outlines of sheets and figures.
inline constexpr Colour kInk{64, 64, 64};
inline constexpr Colour kSheetEdge{70, 70, 70};
// Printed lines of text, dashed outlines of what is absent.
inline constexpr Colour kTextLine{150, 150, 150};
inline constexpr Colour kPaleGrey{232, 232, 232};
inline constexpr Colour kShade{210, 210, 215};
inline constexpr Colour kDisabled{180, 180, 180};
inline constexpr Colour kShadow{0, 0, 0, 70};
inline constexpr Colour kTranslucentGrey{128, 128, 128, 128};
// Staples, punches, trays and other hardware.
inline constexpr Colour kMetal{90, 90, 100};
// What the picture is about: a printed area, a cover, an arrow.
inline constexpr Colour kAccent{40, 90, 180};
inline constexpr Colour kPaleAccent{170, 200, 235};
inline constexpr Colour kSelected{200, 220, 255};
inline constexpr Colour kPaleBand{236, 243, 252};
inline constexpr Colour kFocus{40, 110, 220};
inline constexpr Colour kWarm{215, 120, 40};
inline constexpr Colour kGreen{40, 150, 70};
inline constexpr Colour kRed{200, 30, 30};
inline constexpr Colour kYellow{250, 200, 30};
inline constexpr Colour kDigitRed{139, 0, 0};

}  // namespace ui_resources
