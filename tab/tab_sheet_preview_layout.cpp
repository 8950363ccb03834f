// Layout and hit test of the tab set picture.
#include "tab/tab_sheet_preview_layout.h"

#include <algorithm>
#include <vector>

#include "settings/paper/paper_size_table.h"
#include "tab/tab_geometry.h"
#include "winapi/user.h"

namespace tab {

namespace {

// Room left above and below the sheets.
std::int32_t PreviewMargin(std::int32_t pageSizeId) { return pageSizeId == kLetterTabPageSize ? 14 : 10; }

// Fills width and length in 1/unit mm and answers false when the table gives no positive size.
// `size` starts at zero, so a lookup that leaves it as it was fails the same test. The test comes
// before the casts because a negative size would turn into a huge unsigned one. On failure width
// and length keep their old values.
bool ReadPaperSize(std::int32_t pageSizeId, std::uint32_t unit, std::uint32_t& width, std::uint32_t& length) {
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(pageSizeId, unit, settings::kDimensionsFromMicrometres, size);
    if (size.width <= 0 || size.height <= 0) return false;
    width = static_cast<std::uint32_t>(size.width);
    length = static_cast<std::uint32_t>(size.height);
    return true;
}

bool Between(std::int32_t value, std::int32_t low, std::int32_t high) { return low <= value && value <= high; }

// The tab's sides may slant, so its corners are tested as an upright box: a point has to satisfy
// both upper corners and both lower corners, each moved outwards by the tolerance. y grows
// downwards. With upper corners at y 20 and 24 and a dy of 4, the box starts at y 20, from the
// stricter corner 24.
bool HitsTab(const DeviceTabGeometry& sheet, PreviewPoint point, TabHitTolerance tolerance) {
    const auto& p = sheet.points;
    return Between(point.x, p[kTabLowerFoot].x - tolerance.dx, p[kTabLowerOuter].x + tolerance.dx) &&
           Between(point.x, p[kTabUpperFoot].x - tolerance.dx, p[kTabUpperOuter].x + tolerance.dx) &&
           point.y >= p[kTabUpperFoot].y - tolerance.dy && point.y >= p[kTabUpperOuter].y - tolerance.dy &&
           point.y <= p[kTabLowerFoot].y + tolerance.dy && point.y <= p[kTabLowerOuter].y + tolerance.dy;
}

// The hit after the shown tab, or the first.
int NextHit(const std::vector<int>& hits, int shownTab) {
    // 0 cannot be mistaken for a tab, as the hits are numbered from 1.
    if (hits.empty()) return 0;
    const auto shown = std::find(hits.begin(), hits.end(), shownTab);
    // With hits 2, 3 and 4, a shown tab 3 gives 4, while 4 (the last) and 7 (not hit) both give 2.
    // A single hit gives itself again.
    if (shown == hits.end() || shown + 1 == hits.end()) return hits.front();
    return *(shown + 1);
}

}  // namespace

std::optional<TabPreviewLayout> LayoutTabSheetPreview(std::int32_t areaWidth, std::int32_t areaHeight,
                                                      std::int32_t pageSizeId, std::uint32_t unit,
                                                      std::uint32_t tabCount) {
    if (!IsTabPaper(pageSizeId) || tabCount == 0) return std::nullopt;
    const std::int32_t margin = PreviewMargin(pageSizeId);
    const std::int32_t drawingHeight = areaHeight - margin;
    // A positive drawing height keeps the scale positive.
    if (drawingHeight <= 0) return std::nullopt;
    TabPreviewLayout layout{};
    if (!ReadPaperSize(pageSizeId, unit, layout.tabWidth, layout.tabLength)) return std::nullopt;
    if (!ReadPaperSize(TabBasePaper(pageSizeId), unit, layout.baseWidth, layout.baseLength)) return std::nullopt;
    const std::uint32_t lengthMicrometres = ToMicrometres(layout.tabLength, unit);
    // The scale follows from the height alone and serves both directions, so the sheet keeps its
    // proportions. A length below 2 counts as 1, which rules out a division by zero. A sheet of
    // 297000 micrometres in a drawing height of 297 pixels gets 0.001 pixels per micrometre.
    layout.scale = static_cast<double>(drawingHeight) / (lengthMicrometres < 2 ? 1 : lengthMicrometres);
    const auto sheetWidth = static_cast<std::int32_t>(ToMicrometres(layout.tabWidth, unit) * layout.scale);
    // The sheet's right edge lands on a third of the width: an area of 900 and a sheet of 223
    // pixels give 300 - 223 = 77. A sheet wider than that third gets a negative offset and starts
    // left of the area.
    layout.offsetX = areaWidth / 3 - sheetWidth;
    layout.offsetY = margin / 2;
    return layout;
}

TabHitTolerance SystemTabHitTolerance() {
    // GetSystemMetrics answers 0 when it fails, so the floor also keeps a usable tolerance then.
    const auto atLeast = [](int size) { return size < 3 ? 2 : size; };
    return {atLeast(GetSystemMetrics(SM_CXDOUBLECLK)), atLeast(GetSystemMetrics(SM_CYDOUBLECLK))};
}

int HitTestTabSheetPreview(std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t pageSizeId, std::uint32_t unit,
                           std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                           std::uint16_t tabCount, PreviewPoint point, int shownTab) {
    // The tolerance is the one value taken from the system here; the other overload has it passed
    // in, so a caller can fix it.
    return HitTestTabSheetPreview(areaWidth, areaHeight, pageSizeId, unit, spaceAbove, spaceBelow, tabHeight, tabCount,
                                  point, shownTab, SystemTabHitTolerance());
}

int HitTestTabSheetPreview(std::int32_t areaWidth, std::int32_t areaHeight, std::int32_t pageSizeId, std::uint32_t unit,
                           std::uint32_t spaceAbove, std::uint32_t spaceBelow, std::uint32_t tabHeight,
                           std::uint16_t tabCount, PreviewPoint point, int shownTab, TabHitTolerance tolerance) {
    const std::optional<TabPreviewLayout> layout =
        LayoutTabSheetPreview(areaWidth, areaHeight, pageSizeId, unit, tabCount);
    if (!layout) return 0;
    std::vector<int> hits;
    for (std::uint32_t i = 0; i < tabCount; ++i) {
        const TabGeometry sheet =
            ComputeTabGeometry(unit, layout->tabWidth, layout->tabLength, layout->baseWidth, layout->baseLength,
                               spaceAbove, spaceBelow, tabHeight, tabCount, i, kWidenTab);
        // A skipped sheet does not shift the numbers of the others, since each number comes from i
        // and not from the count of hits.
        if (!sheet.valid) continue;
        const DeviceTabGeometry device =
            ScaleTabGeometry(sheet, layout->scale, layout->scale, layout->offsetX, layout->offsetY);
        // The hits come out in ascending order and without duplicates, which is what NextHit needs
        // to step through overlapping tabs one by one.
        if (HitsTab(device, point, tolerance)) hits.push_back(static_cast<int>(i) + 1);
    }
    return NextHit(hits, shownTab);
}

}  // namespace tab
