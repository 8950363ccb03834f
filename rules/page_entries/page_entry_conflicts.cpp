/*
 * Decides which entries give up pages after one row of the page-settings list was edited.
 * ResolveConflicts walks the other rows, adjusts their punch and finish stapling, and asks
 * EntriesCompatible which pages each may keep. That check first tries the pairs that share pages
 * freely; only when none applies and the ranges overlap are the edited pages subtracted. Rows are
 * changed or erased in place, while the stored list is only read, to look up tab entries.
 */
#include "rules/page_entries/page_entry_conflicts.h"

#include <cstdint>

using settings::IsTabKind;
using settings::PageException;
using settings::PageExceptionList;
using settings::PageRangeList;

namespace rules {

namespace {

using namespace print_type;

bool IsPrintedPage(std::uint8_t type) {
    return type == kSameAsBody || type == kSingleSided || type == kDoubleSided || type == kTab;
}
bool IsInsertedTab(std::uint8_t type) { return type == kTabBefore || type == kTabAfter; }
bool InsertsFromInserter(const PageException& entry) {
    return entry.kind == kBlankAfterPage && IsInserterTray(entry.tray);
}
bool InsertsFromInputTray(const PageException& entry) {
    // Auto (0) lies outside trays 1 to 12, so a blank page on Auto does not count as fed from an
    // input tray.
    return entry.kind == kBlankAfterPage && entry.tray >= entry_tray::kTray1 && entry.tray <= entry_tray::kRollFeeder;
}

// Pairs that never contend for a page, in either order: a page printed
// beside a sheet inserted from an inserter tray, sheets inserted from an
// input tray and from an inserter tray, and tab entries beside inserted tabs.
bool NeverContend(const PageException& a, const PageException& b) {
    if (IsPrintedPage(a.kind) && InsertsFromInserter(b)) return true;
    if (InsertsFromInputTray(a) && InsertsFromInserter(b)) return true;
    return IsTabKind(a.kind) && IsInsertedTab(b.kind);
}

// A tab entry whose page is printed on body paper leaves that page to the
// page settings.
bool PrintedOnBody(const PageException& tab, const PageExceptionList& stored) {
    if (!IsTabKind(tab.kind)) return false;
    const PageException* found = FindTabEntryByPages(stored, tab.pages);
    return found != nullptr && found->tab.kind == 1;
}

// 0 (as the document) and 1 (off) are not explicit: they neither spread to other rows nor get
// overwritten.
bool PunchIsExplicit(std::uint8_t punch) { return punch >= 2 && punch <= kMultiPunch; }

}  // namespace

const PageException* FindTabEntryByPages(const PageExceptionList& list, const PageRangeList& pages) {
    for (const PageException& entry : list.entries)
        if (entry.kind == kTab && entry.pages.Equals(pages)) return &entry;
    return nullptr;
}

bool EntriesCompatible(const PageException& edited, const PageException& other, PageRangeList* rest,
                       const PageExceptionList& stored) {
    // Set before the early returns, so a compatible pair reports all its pages as kept.
    if (rest != nullptr) *rest = other.pages;
    if (NeverContend(edited, other) || NeverContend(other, edited)) return true;
    if (PrintedOnBody(edited, stored) && !IsTabKind(other.kind)) return true;
    if (PrintedOnBody(other, stored) && !IsTabKind(edited.kind)) return true;
    if (!edited.pages.Overlaps(other.pages)) return true;
    if (rest != nullptr) rest->Subtract(edited.pages);
    return false;
}

ResolvedConflicts ResolveConflicts(EntryRows& rows, int row, const PageEntryRules& rules,
                                   const PageExceptionList& stored) {
    ResolvedConflicts result{row, {}};
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || !rows[row]) return result;
    // A copy, because erasing an earlier row shifts the elements and a reference would then show
    // another row.
    const PageException edited = *rows[row];
    for (std::size_t i = 0; i < rows.size();) {
        if (static_cast<int>(i) == result.editedRow || !rows[i]) {
            ++i;
            continue;
        }
        PageException& other = *rows[i];
        const PageException before = other;
        if (PunchIsExplicit(edited.punch) && PunchIsExplicit(other.punch)) other.punch = edited.punch;
        if (other.setEnd != 0 && rules.HasMultiPunch(edited)) other.setEnd = 0;
        PageRangeList rest;
        if (!EntriesCompatible(edited, other, &rest, stored)) {
            if (rest.Empty()) {
                // The index stays put, since the next row has moved into it. With row 2 edited and
                // row 0 emptied, the edited row becomes 1 and index 0 is looked at again.
                rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
                if (static_cast<int>(i) < result.editedRow) --result.editedRow;
                continue;
            }
            other.pages = rest;
        }
        // Indexes noted earlier stay right, because later erasures happen only behind them.
        if (!(other == before)) result.changedRows.push_back(static_cast<int>(i));
        ++i;
    }
    return result;
}

}  // namespace rules
