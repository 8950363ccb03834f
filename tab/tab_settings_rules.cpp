/*
 * Holds the rules for tab heights, font size steps and the tab entries of a page exception list.
 * Heights are compared in tenths of a millimetre but returned in the record's finer unit, so
 * presets are recognised despite small rounding differences. The entry functions share one walk
 * over the list, which derives the set boundaries from the tab numbers alone. All functions work
 * on their arguments and keep no state.
 */
#include "tab/tab_settings_rules.h"

#include <algorithm>
#include <cstdio>

#include "settings/paper/paper_size_table.h"
#include "settings/util/arithmetic.h"
#include "tab/tab_geometry.h"

namespace tab {

namespace {

constexpr std::uint32_t kRecordUnitsPerMillimetre = 10000;
constexpr std::uint32_t kTenthsPerMillimetre = 10;
constexpr std::int32_t kA4TabHeightTenths = 403;
constexpr std::int32_t kLetterTabHeightTenths = 343;
// In record units: 2.5 mm.
constexpr std::uint32_t kSmallestTabHeight = 25000;
constexpr std::int32_t kEightPoints = 80;

// The paper whose preset a height may still hold when the paper changes.
std::int32_t OtherTabPaper(std::int32_t pageSizeId) {
    // Both A4 tab papers share one preset height, so either can stand for the other here.
    return pageSizeId == kA4Tab1PageSize || pageSizeId == kA4Tab2PageSize ? kLetterTabPageSize : kA4Tab1PageSize;
}

// Calls visit(setIndex, entry) for each numbered tab entry of the tab set.
template <class Visit>
void WalkTabEntrySets(const settings::PageExceptionList& list, std::uint8_t tabSet, Visit visit) {
    std::uint32_t sets = 0;
    std::uint8_t previous = 0;
    for (const settings::PageException& entry : list.entries) {
        if (!settings::IsTabKind(entry.kind) || entry.tab.tabSet != tabSet || entry.tab.number == 0) continue;
        // A number that does not rise starts a new set: 1, 2, 3, 1, 2 makes two sets, and a
        // repeated number also begins one. Skipped entries leave the previous number as it was.
        if (sets == 0 || entry.tab.number <= previous) ++sets;
        previous = entry.tab.number;
        if (!visit(sets - 1, entry)) return;
    }
}

}  // namespace

// Gives 0 for a paper that is not a tab paper; an A4 tab paper at 10000 units per millimetre gives
// 403000.
std::int32_t DefaultTabHeight(std::int32_t pageSizeId, std::uint32_t unitsPerMillimetre) {
    std::int32_t tenths = 0;
    if (pageSizeId == kA4Tab1PageSize || pageSizeId == kA4Tab2PageSize) tenths = kA4TabHeightTenths;
    if (pageSizeId == kLetterTabPageSize) tenths = kLetterTabHeightTenths;
    return settings::RescaleSigned(tenths, kTenthsPerMillimetre, unitsPerMillimetre);
}

std::optional<TabHeightRange> ComputeTabHeightRange(std::int32_t pageSizeId, std::uint32_t spaceAbove,
                                                    std::uint32_t spaceBelow, std::uint16_t tabCount) {
    if (!IsTabPaper(pageSizeId)) return std::nullopt;
    settings::PaperDimensions size{0, 0};
    settings::GetPaperDimensions(pageSizeId, kRecordUnitsPerMillimetre, settings::kDimensionsFromMicrometres, size);
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    // The tab edge is the paper's long side, its length.
    const auto length = static_cast<std::uint64_t>(size.height);
    const std::uint64_t spaces = std::uint64_t{spaceAbove} + spaceBelow;
    if (spaces >= length) return std::nullopt;
    const auto available = static_cast<std::uint32_t>(length - spaces);
    // A single tab has no choice of height: minimum and maximum both equal the free length.
    const std::uint32_t minimum = tabCount > 1 ? kSmallestTabHeight : available;
    // If less than the smallest height is free, the range becomes that one height and is not
    // inverted.
    return TabHeightRange{minimum, std::max(minimum, available)};
}

std::optional<std::uint32_t> HeightForNewTabPaper(std::int32_t pageSizeId, std::uint32_t height) {
    // No paper has no preset; its 0 is no height.
    if (!IsTabPaper(pageSizeId)) return std::nullopt;
    const auto tenths = static_cast<std::int64_t>((std::uint64_t{height} + 500) / 1000);
    // Replaces a height only if it still is the other paper's preset: on a change to A4, 343000
    // rounds to 343 tenths and becomes 403000, while 350000 gives no new height and so can be
    // kept.
    if (tenths != DefaultTabHeight(OtherTabPaper(pageSizeId), kTenthsPerMillimetre)) return std::nullopt;
    return static_cast<std::uint32_t>(DefaultTabHeight(pageSizeId, kRecordUnitsPerMillimetre));
}

FontSizeSteps FontSizeStepsFor(std::int32_t tenthsOfPoint) {
    if (tenthsOfPoint < kEightPoints) return {2, 2, 1, 1};
    // Exactly 8 points is a case of its own: the second value is that of the smaller sizes, the
    // first and third those of the larger.
    if (tenthsOfPoint == kEightPoints) return {1, 2, 0, 1};
    return {1, 1, 0, 1};
}

std::uint32_t CountTabEntrySets(const settings::PageExceptionList& list, std::uint8_t tabSet) {
    std::uint32_t count = 0;
    WalkTabEntrySets(list, tabSet, [&count](std::uint32_t setIndex, const settings::PageException&) {
        // Set indices rise during the walk, so the last one seen gives the count; with no matching
        // entry it stays 0.
        count = setIndex + 1;
        return true;
    });
    return count;
}

std::string TabEntryText(const settings::PageExceptionList& list, std::uint8_t tabSet, std::uint32_t setIndex,
                         std::uint32_t tabNumber) {
    std::string text;
    WalkTabEntrySets(list, tabSet, [&](std::uint32_t index, const settings::PageException& entry) {
        // Goes on through earlier sets and the wanted one, and stops at the first entry of a later
        // set. A number that is not found leaves the text empty.
        if (index != setIndex || entry.tab.number != tabNumber) return index <= setIndex;
        text = settings::TabDescriptorText(entry.tab);
        return false;
    });
    return text;
}

std::string NumberOfCountText(std::uint32_t number, std::uint32_t count) {
    // Two ten-digit numbers with the separators and the final NUL need 25 characters.
    char text[32];
    std::snprintf(text, sizeof(text), " %u / %u", number, count);
    return text;
}

}  // namespace tab
