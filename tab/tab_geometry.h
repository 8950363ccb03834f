// Where the tab of one sheet of a tab set lies: the outline of the sheet
// with its tab in micrometres, scaled to device pixels.
#pragma once

#include <array>
#include <cstdint>

class wxDC;

namespace tab {

// Tab papers and their base papers (PageSize ids).
inline constexpr std::int32_t kA4Tab1PageSize = 31;
inline constexpr std::int32_t kA4Tab2PageSize = 32;
inline constexpr std::int32_t kLetterTabPageSize = 33;
inline constexpr std::int32_t kA4PageSize = 1;
inline constexpr std::int32_t kLetterPageSize = 17;

inline constexpr std::uint32_t kMicrometreUnit = 1000;

constexpr bool IsTabPaper(std::int32_t pageSizeId) {
    return pageSizeId >= kA4Tab1PageSize && pageSizeId <= kLetterTabPageSize;
}

// The base paper of a tab paper; any other id is its own base.
constexpr std::int32_t TabBasePaper(std::int32_t pageSizeId) {
    if (pageSizeId == kA4Tab1PageSize || pageSizeId == kA4Tab2PageSize) return kA4PageSize;
    if (pageSizeId == kLetterTabPageSize) return kLetterPageSize;
    return pageSizeId;
}

// How ComputeTabGeometry moves the sheet.
enum TabShiftMode : std::int32_t {
    kNoShift = 0,
    // The whole sheet pulled out to the right by half the tab extension.
    kShiftSheet = 1,
    // The tab's outer edge moved right by half the extension.
    kWidenTab = 2,
};

// The eight points of a sheet's outline, y growing downwards from the
// sheet's top-left corner.
enum TabPoint : std::size_t {
    kBodyBottomLeft = 0,
    kBodyBottomRight = 1,
    kTabLowerFoot = 2,
    kTabLowerOuter = 3,
    kTabUpperOuter = 4,
    kTabUpperFoot = 5,
    kBodyTopRight = 6,
    kBodyTopLeft = 7,
    kTabPointCount = 8,
};

struct TabGeometry {
    struct Point {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
    };
    // Micrometres.
    std::array<Point, kTabPointCount> points{};
    // False (all points 0) for a paper length of 0.
    bool valid = false;
};

struct DeviceTabGeometry {
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    std::array<Point, kTabPointCount> points{};
    double scaleX = 0.0;
    double scaleY = 0.0;
    std::int32_t offsetY = 0;
    std::int32_t offsetX = 0;

    // The eight points as one closed polygon (odd-even rule) with the
    // context's pen and brush; nothing when the context is not OK.
    void DrawOutline(wxDC& dc) const;
};

// A length of 1/unit mm in micrometres (unit 0 counts as 1): scaled down
// with halves rounded up, scaled up truncated.
std::uint32_t ToMicrometres(std::uint32_t value, std::uint32_t unit);

// Lengths in 1/unit mm; tabIndex counts from 0 and may lie beyond the set,
// continuing its spacing. The base paper's length is not used.
TabGeometry ComputeTabGeometry(std::uint32_t unit, std::uint32_t tabPaperWidth, std::uint32_t tabPaperLength,
                               std::uint32_t basePaperWidth, std::uint32_t basePaperLength, std::uint32_t spaceAbove,
                               std::uint32_t spaceBelow, std::uint32_t tabHeight, std::uint32_t tabCount,
                               std::uint32_t tabIndex, std::int32_t shiftMode);

// Scales are pixels per micrometre, offsets pixels; coordinates round half
// away from zero.
DeviceTabGeometry ScaleTabGeometry(const TabGeometry& geometry, double scaleX, double scaleY, std::int32_t offsetX,
                                   std::int32_t offsetY);

// trunc(v + 0.5) for v >= 0, trunc(v - 0.5) below.
std::int64_t RoundHalfAwayFromZero(double value);

}  // namespace tab
