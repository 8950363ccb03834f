/*
 * Implements the arithmetic on page ranges and their lists. Stored ranges may have their ends in
 * either order, so comparisons go through Ordered first. Subtract relies on Normalize before its
 * work to get ordered ranges and after it to put split ranges back in place.
 */
#include "settings/lists/pages/page_range_list.h"

#include <algorithm>
#include <iterator>

namespace settings {

namespace {

// An offset of 0 leaves every end as it is.
constexpr std::uint16_t ShiftPageEnd(std::uint16_t end, std::uint16_t offset) {
    if (end == 0) return offset;
    const std::uint32_t moved = std::uint32_t{end} + offset;
    // 65530 moved by 10 would be 65540, so it becomes 0.
    return moved > 0xFFFF ? 0 : static_cast<std::uint16_t>(moved);
}

}  // namespace

// The upper limit on last also bounds first, since first may not exceed it.
bool PageRange::IsValid() const noexcept { return first >= 1 && last <= kMaxPage && last >= first; }

PageRange PageRange::Ordered() const noexcept { return last < first ? PageRange{last, first} : *this; }

bool PageRange::Intersects(const PageRange& other) const noexcept {
    const PageRange a = Ordered();
    const PageRange b = other.Ordered();
    return !(a.last < b.first || b.last < a.first);
}

bool PageRangePrecedes(const PageRange& a, const PageRange& b) noexcept {
    const PageRange x = a.Ordered();
    const PageRange y = b.Ordered();
    return x.first != y.first ? x.first < y.first : x.last < y.last;
}

PageRange ShiftPageRange(PageRange range, std::uint16_t offset) noexcept {
    // An end that overflowed to 0 comes out as the first one: 65530-65534 moved by 3 gives
    // 0-65533.
    return PageRange{ShiftPageEnd(range.first, offset), ShiftPageEnd(range.last, offset)}.Ordered();
}

void PageRangeList::Normalize() {
    if (ranges.empty()) return;
    for (PageRange& range : ranges) range = range.Ordered();
    ranges.sort(PageRangePrecedes);
    // Sorted by their first page, a range overlaps or touches its successor
    // exactly when the successor starts no later than one page past its end;
    // merging those in one sweep leaves the maximal runs of pages.
    auto range = ranges.begin();
    for (auto next = std::next(range); next != ranges.end(); next = std::next(range)) {
        // 1-3 and 4-6 merge into 1-6, while 1-3 and 5-6 stay apart. The 32-bit sum keeps 65535 + 1
        // from wrapping to 0.
        if (std::uint32_t{next->first} <= std::uint32_t{range->last} + 1) {
            // The successor may lie wholly inside: 1-9 followed by 2-3 must still end at 9.
            range->last = std::max(range->last, next->last);
            // The current range stays put, so its new end is tested against the following one.
            ranges.erase(next);
        } else {
            range = next;
        }
    }
}

bool PageRangeList::Equals(const PageRangeList& other) const noexcept { return ranges == other.ranges; }

bool PageRangeList::Overlaps(const PageRangeList& other) const noexcept {
    for (const PageRange& a : ranges) {
        for (const PageRange& b : other.ranges) {
            if (a.Intersects(b)) return true;
        }
    }
    return false;
}

void PageRangeList::Subtract(const PageRangeList& other) {
    Normalize();
    const std::list<PageRange> removed = other.ranges;  // `other` may be this list
    for (const PageRange& taken : removed) {
        const PageRange r = taken.Ordered();
        for (auto x = ranges.begin(); x != ranges.end();) {
            if (!x->Intersects(r)) {
                ++x;
            } else if (r.first <= x->first && r.last >= x->last) {
                x = ranges.erase(x);
            } else {
                if (x->first < r.first && r.last < x->last) {
                    // Removing 4-5 from 1-9 leaves 1-3 here and appends 6-9. The loop reaches the
                    // appended part later, but it starts past the removed pages and is left alone.
                    ranges.push_back({static_cast<std::uint16_t>(r.last + 1), x->last});
                    x->last = static_cast<std::uint16_t>(r.first - 1);
                } else if (r.first <= x->first) {
                    x->first = static_cast<std::uint16_t>(r.last + 1);
                } else {
                    // Here the removed range starts after x->first, so subtracting 1 cannot go
                    // below 0.
                    x->last = static_cast<std::uint16_t>(r.first - 1);
                }
                ++x;
            }
        }
    }
    Normalize();
}

void PageRangeList::Shift(std::uint16_t offset) noexcept {
    for (PageRange& range : ranges) {
        range.first = ShiftPageEnd(range.first, offset);
        range.last = ShiftPageEnd(range.last, offset);
    }
}

}  // namespace settings
