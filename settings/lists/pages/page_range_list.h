// Lists of inclusive 16-bit page ranges: the pages a user picks for per-page
// settings, tab sheets, chapter starts and stored forms.
#pragma once

#include <cstdint>
#include <list>

namespace settings {

inline constexpr std::uint16_t kMaxPage = 9999;

struct PageRange {
    std::uint16_t first = 0;
    std::uint16_t last = 0;

    // Both ends in 1..kMaxPage and `last` not below `first`.
    bool IsValid() const noexcept;
    // The same range with its ends in ascending order.
    PageRange Ordered() const noexcept;
    // True when the two ranges share at least one page, whatever order their
    // ends are stored in.
    bool Intersects(const PageRange& other) const noexcept;

    friend bool operator==(const PageRange&, const PageRange&) = default;
};

// Ranges ordered by `first`, then by `last`, each taken as ordered.
bool PageRangePrecedes(const PageRange& a, const PageRange& b) noexcept;

// Both ends moved as by PageRangeList::Shift, then ordered.
PageRange ShiftPageRange(PageRange range, std::uint16_t offset) noexcept;

struct PageRangeList {
    std::list<PageRange> ranges;

    std::uint64_t Count() const noexcept { return ranges.size(); }
    bool Empty() const noexcept { return ranges.empty(); }

    // Orders every range, sorts the list stably and merges ranges that
    // overlap or touch, so no two ranges share or neighbour a page.
    void Normalize();
    // The same ranges, both ends, in the same order.
    bool Equals(const PageRangeList& other) const noexcept;
    bool Overlaps(const PageRangeList& other) const noexcept;
    // Removes every page of the other list; the result is normalised.
    void Subtract(const PageRangeList& other);
    // Moves every end by the offset: an end of 0 becomes the offset, an end
    // that would pass 65535 becomes 0. Nothing is reordered or merged.
    void Shift(std::uint16_t offset) noexcept;

    // Writes the byte form at the running offset and advances it by the
    // form's full size, storing only the words that fit (a null buffer
    // measures). True when the whole form was written within the length.
    bool Encode(std::uint8_t* buffer, std::uint64_t length, std::uint64_t& offset) const noexcept;

    friend bool operator==(const PageRangeList&, const PageRangeList&) = default;
};

}  // namespace settings
