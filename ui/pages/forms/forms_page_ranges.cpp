// The page-range rules of the per-page form list.
#include "ui/pages/forms/forms_page_ranges.h"

#include "settings/lists/pages/page_range_list.h"
#include "settings/lists/pages/page_range_text.h"

namespace kestrum {

namespace {

// Applies page-range rules to plain text by parsing it into range lists and formatting the result
// again. EffectOfTypedPages subtracts one list from another, RepairedPagesText keeps just the text
// the parser returns, and StartsWithPrintablePages looks at the first range alone.
settings::PageRangeList Parse(const std::string& text) {
    settings::PageRangeList list;
    settings::ParsePageRanges(text, &list, settings::kNoPageLimit);
    return list;
}

bool InPrintablePages(std::uint16_t page) { return page >= 1 && page <= settings::kMaxPage; }

}  // namespace

TypedPagesEffect EffectOfTypedPages(const std::string& rowPages, const std::string& typedPages) {
    settings::PageRangeList row = Parse(rowPages);
    const settings::PageRangeList typed = Parse(typedPages);
    if (!row.Overlaps(typed)) return {TypedPagesOverlap::None, settings::FormatPageRanges(row)};
    // A row of "1-10" with "5" typed keeps "1-4,6-10" and counts as Partial; with "1-10" typed it
    // is empty and counts as Complete.
    row.Subtract(typed);
    const bool emptied = row.Empty();
    return {emptied ? TypedPagesOverlap::Complete : TypedPagesOverlap::Partial, settings::FormatPageRanges(row)};
}

std::string RepairedPagesText(const std::string& typedPages) {
    return settings::ParsePageRanges(typedPages, nullptr, settings::kNoPageLimit);
}

bool StartsWithPrintablePages(const std::string& pages) {
    const settings::PageRangeList list = Parse(pages);
    // The call to front below needs at least one range.
    if (list.Empty()) return false;
    const settings::PageRange& first = list.ranges.front();
    return InPrintablePages(first.first) && InPrintablePages(first.last);
}

}  // namespace kestrum
