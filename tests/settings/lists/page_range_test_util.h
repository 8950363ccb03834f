// Building and showing page-range lists in tests.
#pragma once

#include <initializer_list>
#include <string>

#include "settings/lists/pages/page_range_list.h"

namespace settings::test {

// Builds a range list exactly as given, unsorted and unmerged, and shows one as text for
// comparisons.
inline PageRangeList Ranges(std::initializer_list<PageRange> ranges) { return PageRangeList{{ranges}}; }

// Does not validate or reorder, so a swapped or zero range stays visible, such as "9..3" or
// "0..0".
inline std::string Show(const PageRangeList& list) {
    std::string text;
    for (const PageRange& range : list.ranges) {
        if (!text.empty()) text += ' ';
        text += std::to_string(range.first) + ".." + std::to_string(range.last);
    }
    return text;
}

}  // namespace settings::test
