// Page ranges that carry whether they print two-sided, for the page array
// of the two-page repeat layouts: ordered, without overlap, covering pages
// 1 to 9999 together.
#pragma once

#include <cstdint>
#include <list>

namespace ostrak {

struct PageFlagRange {
    // True while the range still follows the job's own duplex setting.
    bool fromJob;
    std::uint32_t first;
    std::uint32_t last;
    bool duplex;

    friend bool operator==(const PageFlagRange&, const PageFlagRange&) = default;
};

class PageFlagRanges {
public:
    using Range = std::list<PageFlagRange>::iterator;

    // One range from the job over pages 1 to 9999.
    explicit PageFlagRanges(bool duplex);

    // Pages a to b (swapped when a > b) become one range of their own, not
    // from the job: ranges wholly inside are removed, overlapping ones cut
    // back, and one that holds them strictly inside is split around them.
    void Assign(std::uint32_t a, std::uint32_t b, bool duplex);

    // Makes `page` begin a range of its own: a range first..last with
    // first < page <= last is cut into first..page-1 and page..last, both
    // keeping their flags. Returns the lower piece (the range itself when
    // nothing was cut).
    Range SplitAt(Range range, std::uint32_t page);

    // The first range that holds the page; End() when none does.
    Range Find(std::uint32_t page);

    Range Begin() { return ranges_.begin(); }
    Range End() { return ranges_.end(); }
    const std::list<PageFlagRange>& Ranges() const { return ranges_; }

private:
    std::list<PageFlagRange> ranges_;
};

}  // namespace ostrak
