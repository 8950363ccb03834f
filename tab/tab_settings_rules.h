// The rules of the tab settings page that need no window: the preset tab
// height of each tab paper, the range a tab height may take on its paper,
// the height that follows a change of paper, the steps of the font size,
// and the sets of tab entries that the job's page-specific list holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/lists/pages/page_exception.h"

namespace tab {

// The preset height of the tab paper's tabs (40.3 mm on the A4 tab papers,
// 34.3 mm on the Letter tab paper, 0 for any other id) in 1/unit mm.
std::int32_t DefaultTabHeight(std::int32_t pageSizeId, std::uint32_t unitsPerMillimetre);

// Lengths in the record's 1/10000 mm.
struct TabHeightRange {
    std::uint32_t minimum;
    std::uint32_t maximum;
};

// What the tab edge of the paper leaves for one tab: from 2.5 mm to the
// free length (at most the paper's length) with two tabs or more; with one
// tab or none exactly the free length. None when the page size is no tab
// paper or the spaces use up the paper's length.
std::optional<TabHeightRange> ComputeTabHeightRange(std::int32_t pageSizeId, std::uint32_t spaceAbove,
                                                    std::uint32_t spaceBelow, std::uint16_t tabCount);

// After a change to the tab paper: a height still at the other paper's
// preset (compared in tenths of a millimetre) becomes the new paper's
// preset; any other height, and any height on a page size that is no tab
// paper, stays (none).
std::optional<std::uint32_t> HeightForNewTabPaper(std::int32_t pageSizeId, std::uint32_t height);

// How the font size spin steps from a size in tenths of a point: half
// points below 8 pt, whole points above, and from 8 pt itself a whole
// point up and half a point down.
struct FontSizeSteps {
    std::uint64_t upDivisor;
    std::uint64_t downDivisor;
    std::uint64_t minimumDecimals;
    std::uint64_t maximumDecimals;
};
FontSizeSteps FontSizeStepsFor(std::int32_t tenthsOfPoint);

// The sets of tab entries of one tab set: its numbered tab entries in list
// order, a new set starting at the first and at every entry whose number
// is not above the one before.
std::uint32_t CountTabEntrySets(const settings::PageExceptionList& list, std::uint8_t tabSet);
// The text of the first entry with that tab number in the set (0-based);
// empty when the set holds no such entry.
std::string TabEntryText(const settings::PageExceptionList& list, std::uint8_t tabSet, std::uint32_t setIndex,
                         std::uint32_t tabNumber);

// An item of the shown-tab and shown-set choices: " number / count".
std::string NumberOfCountText(std::uint32_t number, std::uint32_t count);

}  // namespace tab
