/*
 * Keeps an ordered list of page ranges with their duplex flags. Assign first clears its pages out
 * of the ranges that hold them, then inserts the new range in the gap. Inserting into a std::list
 * leaves other iterators valid, which SplitAt relies on when it returns the range it was given.
 */
#include "plugin-render/pages/page_flag_ranges.h"

#include <utility>

#include "settings/lists/pages/page_range_list.h"

namespace ostrak {

PageFlagRanges::PageFlagRanges(bool duplex) : ranges_{{true, 1, settings::kMaxPage, duplex}} {}

void PageFlagRanges::Assign(std::uint32_t a, std::uint32_t b, bool duplex) {
    if (a > b) std::swap(a, b);
    for (Range range = ranges_.begin(); range != ranges_.end();) {
        if (range->first >= a && range->last <= b) {
            // erase already returns the next range, so the shared increment is skipped.
            range = ranges_.erase(range);
            continue;
        }
        // Assign(5, 8) on 1..9999 leaves 1..4 here and adds 9..9999 behind it; 5..8 goes between
        // them at the end.
        if (range->first < a && range->last > b) {
            PageFlagRange above = *range;
            above.first = b + 1;
            range->last = a - 1;
            // Continues from the upper piece, which lies wholly above b.
            range = ranges_.insert(std::next(range), above);
        } else if (range->first < a && range->last >= a) {
            range->last = a - 1;
        } else if (range->first <= b && range->last > b) {
            range->first = b + 1;
        }
        ++range;
    }
    Range at = ranges_.begin();
    while (at != ranges_.end() && at->first < a) ++at;
    ranges_.insert(at, PageFlagRange{false, a, b, duplex});
}

PageFlagRanges::Range PageFlagRanges::SplitAt(Range range, std::uint32_t page) {
    // A page that already begins the range, or lies outside it, needs no cut.
    if (range == ranges_.end() || page <= range->first || page > range->last) return range;
    PageFlagRange upper = *range;
    upper.first = page;
    range->last = page - 1;
    ranges_.insert(std::next(range), upper);
    return range;
}

PageFlagRanges::Range PageFlagRanges::Find(std::uint32_t page) {
    for (Range range = ranges_.begin(); range != ranges_.end(); ++range) {
        if (range->first <= page && page <= range->last) return range;
    }
    return ranges_.end();
}

}  // namespace ostrak
