// The picture of a whole tab set: every sheet of the set drawn over the
// others with its tab at its place, the shown tab's sheet pulled out; where
// the sheets lie in the window and which tab a click hits.
#pragma once

#include <cstdint>
#include <optional>

namespace tab {

struct TabPreviewLayout {
    // 1/unit mm.
    std::uint32_t tabWidth;
    std::uint32_t tabLength;
    std::uint32_t baseWidth;
    std::uint32_t baseLength;
    // Pixels per micrometre, for x and y.
    double scale;
    std::int32_t offsetX;
    std::int32_t offsetY;
};

// None for a page size other than a tab paper, a tab count of 0, a window
// too low to draw in or a paper without a size. The sheets' tab edge lies
// at a third of the window's width.
std::optional<TabPreviewLayout> LayoutTabSheetPreview(std::int32_t areaWidth, std::int32_t areaHeight,
                                                      std::int32_t pageSizeId, std::uint32_t unit,
                                                      std::uint32_t tabCount);

struct PreviewPoint {
    std::int32_t x;
    std::int32_t y;
};

struct TabHitTolerance {
    std::int32_t dx;
    std::int32_t dy;
};

// The system's double-click width and height; a size below 3 counts as 2.
TabHitTolerance SystemTabHitTolerance();

// The 1-based number of the tab under the point, 0 for none. Where tabs
// overlap, each click with the last answer as shownTab steps to the next
// tab hit, and from the last back to the first.
int HitTestTabSheetPreview(std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t pageSizeId, std::uint32_t unit,
                           std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                           std::uint16_t tabCount, PreviewPoint point, int shownTab);
int HitTestTabSheetPreview(std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t pageSizeId, std::uint32_t unit,
                           std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                           std::uint16_t tabCount, PreviewPoint point, int shownTab, TabHitTolerance tolerance);

}  // namespace tab
