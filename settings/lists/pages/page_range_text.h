// The text form of page-range lists: "1-3,7". The parser repairs what a user
// typed and returns the repaired text.
#pragma once

#include <cstdint>
#include <string>

#include "settings/lists/pages/page_range_list.h"

namespace settings {

// A page limit that keeps every page.
inline constexpr std::uint64_t kNoPageLimit = ~std::uint64_t{0};

// Parses the text into the list (cleared first; a scratch list when null) as
// normalised ranges and returns their text. Only "0123456789;,- " count; ";"
// and blanks between numbers separate like ","; a missing number counts as
// page 1 and numbers above the highest page as the highest page. When the
// pages number more than `limit`, the lowest pages are dropped.
std::string ParsePageRanges(const std::string& text, PageRangeList* list, std::uint64_t limit);

// "n", or the lower and the higher end joined by "-"; empty when an end is 0
// or above the highest page.
std::string FormatPageRange(const PageRange& range);

// The texts of the list's valid ranges in list order, joined by ",".
std::string FormatPageRanges(const PageRangeList& list);

}  // namespace settings
