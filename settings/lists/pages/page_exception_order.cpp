/*
 * Orders page exceptions by a chain of keys, each consulted only when the one before it ties:
 * group, start page, rank at that page, last page. Sort hands the comparison to the entry list.
 */
#include "settings/lists/pages/page_exception_order.h"

namespace settings {

namespace {

// The enumerators are compared with <, so their order here is the sort order.
enum class Group { BlankSheetsFirst, WithoutPages, WithPages };

Group GroupOf(const PageException& entry) {
    if (entry.kind == 1) return Group::BlankSheetsFirst;
    return entry.pages.Empty() ? Group::WithoutPages : Group::WithPages;
}

// Rank among entries that start at the same page.
enum class SamePageRank { SheetsBefore, BlankSheets, ByLastPage, SheetsAfter };

SamePageRank SamePageRankOf(const PageException& entry) {
    if (entry.kind == kTabSheetKind && entry.tab.flag == 1) return SamePageRank::SheetsBefore;
    if (entry.kind == 2) return SamePageRank::BlankSheets;
    if (entry.kind == kTabSheetKind && entry.tab.flag == 2) return SamePageRank::SheetsAfter;
    return SamePageRank::ByLastPage;
}

}  // namespace

bool PageExceptionPrecedes(const PageException& a, const PageException& b) {
    const Group groupA = GroupOf(a);
    const Group groupB = GroupOf(b);
    if (groupA != groupB) return groupA < groupB;
    // Returning here also keeps front() below away from an entry without ranges.
    if (groupA != Group::WithPages) return false;

    // Only the first stored range counts: pages 8-5,2 sort as starting at 5.
    const PageRange firstA = a.pages.ranges.front().Ordered();
    const PageRange firstB = b.pages.ranges.front().Ordered();
    if (firstA.first != firstB.first) return firstA.first < firstB.first;

    const SamePageRank rankA = SamePageRankOf(a);
    const SamePageRank rankB = SamePageRankOf(b);
    if (rankA != rankB) return rankA < rankB;
    return rankA == SamePageRank::ByLastPage && firstA.last < firstB.last;
}

void PageExceptionList::Sort() { entries.sort(PageExceptionPrecedes); }

}  // namespace settings
