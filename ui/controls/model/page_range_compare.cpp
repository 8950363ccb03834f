// The order of page-range cells.
#include "ui/controls/model/page_range_compare.h"

#include <algorithm>
#include <string>

#include "settings/lists/pages/page_range_text.h"

namespace kestrum {

namespace {

// The page-range parser reads only ASCII digits and separators, so the
// other characters of a cell can go.
settings::PageRangeList PagesOf(const std::wstring& text) {
    std::string ascii;
    for (const wchar_t character : text) {
        if (character >= 0 && character < 0x80) ascii.push_back(static_cast<char>(character));
    }
    settings::PageRangeList pages;
    settings::ParsePageRanges(ascii, &pages, settings::kNoPageLimit);
    return pages;
}

}  // namespace

bool PageRangeColumnCompare::operator()(const DwCcListSortItem& a, const DwCcListSortItem& b, bool) {
    const settings::PageRangeList first = PagesOf(a.text);
    const settings::PageRangeList second = PagesOf(b.text);
    return std::lexicographical_compare(first.ranges.begin(), first.ranges.end(), second.ranges.begin(),
                                        second.ranges.end(), settings::PageRangePrecedes);
}

}  // namespace kestrum
