/*
 * Translates between the flat rows of the tab list and the entries and sheets behind them. An
 * entry has one page row, and its sheets stand all before or all after it, as its tab flag says;
 * under another flag they have no rows. Counting, visiting and looking up share the same two sheet
 * counts, which keeps their row numbers in step. Nothing is cached, so a row number holds only
 * until the list changes.
 */
#include "rules/page_entries/tab_entry_rows.h"

using settings::PageException;
using settings::PageExceptionList;
using settings::PageSetting;

namespace rules {

namespace {

unsigned SheetsBefore(const PageException& entry) noexcept {
    return entry.tab.flag == kInsertBefore ? static_cast<unsigned>(entry.tabs.size()) : 0;
}

unsigned SheetsAfter(const PageException& entry) noexcept {
    return entry.tab.flag == kInsertAfter ? static_cast<unsigned>(entry.tabs.size()) : 0;
}

// Must run before the sheet is appended: the current size is then the new sheet's index, and the
// last sheet is the one to take the tab set from.
PageSetting NewSheet(const PageException& entry) {
    PageSetting sheet;
    sheet.kind = settings::kTabSheetKind;
    sheet.extra = static_cast<std::uint16_t>(entry.tabs.size());
    sheet.tab.tabSet = entry.tabs.empty() ? entry.tab.tabSet : entry.tabs.back().tab.tabSet;
    return sheet;
}

// The count is fixed before the first visit, so a visitor must not remove sheets from the entry it
// is shown.
bool VisitSheets(PageException& entry, unsigned count, int& row, const TabRowVisitor& visitor) {
    for (unsigned i = 0; i < count; ++i)
        if (!visitor(entry.tabs[i], entry, row++)) return false;
    return true;
}

}  // namespace

bool IsSinglePageTabEntry(const PageException& entry) noexcept {
    if (!settings::IsTabKind(entry.kind) || entry.pages.ranges.size() != 1) return false;
    const settings::PageRange& range = entry.pages.ranges.front();
    return range.first == range.last;
}

std::uint16_t EntryPage(const PageException* entry) noexcept {
    return entry != nullptr && IsSinglePageTabEntry(*entry) ? entry->pages.ranges.front().first : 0;
}

std::uint16_t FirstPage(const PageException& entry) noexcept {
    return entry.pages.ranges.empty() ? 0 : entry.pages.ranges.front().first;
}

// Resizing can move or destroy sheets, so a TabRow taken earlier may hold a stale sheet pointer
// afterwards.
void SetSheetCount(PageException* entry, unsigned count) {
    if (entry == nullptr) return;
    while (entry->tabs.size() < count) entry->tabs.push_back(NewSheet(*entry));
    if (entry->tabs.size() > count) entry->tabs.resize(count);
}

bool Differs(const PageSetting& a, const PageSetting& b) noexcept { return !(a == b); }

unsigned EntryRowCount(const PageException& entry) noexcept { return SheetsBefore(entry) + 1 + SheetsAfter(entry); }

bool ForEachTabRow(PageExceptionList& list, const TabRowVisitor& visitor) {
    int row = 0;
    for (PageException& entry : list.entries) {
        if (!VisitSheets(entry, SheetsBefore(entry), row, visitor)) return true;
        if (!visitor(entry, entry, row++)) return true;
        if (!VisitSheets(entry, SheetsAfter(entry), row, visitor)) return true;
    }
    return false;
}

unsigned TabRowCount(const PageExceptionList& list) noexcept {
    unsigned count = 0;
    for (const PageException& entry : list.entries) count += EntryRowCount(entry);
    return count;
}

TabRow TabRowAt(PageExceptionList& list, int row) {
    if (row < 0) return {};
    unsigned remaining = static_cast<unsigned>(row);
    for (PageException& entry : list.entries) {
        const unsigned before = SheetsBefore(entry);
        if (remaining < before) return {&entry, &entry.tabs[remaining]};
        if (remaining == before) return {&entry, nullptr};
        // Reached only for sheets after the page. With two of them, row 0 is the page row and row
        // 2 gives index 2 - 0 - 1 = 1.
        if (remaining < EntryRowCount(entry)) return {&entry, &entry.tabs[remaining - before - 1]};
        remaining -= EntryRowCount(entry);
    }
    return {};
}

int PageRowIndex(const PageExceptionList& list, std::uint16_t page, unsigned rowCount) {
    // EntryPage answers 0 for an entry that is not on a single page, so searching for 0 would
    // wrongly match such an entry.
    if (page == 0) return -1;
    unsigned row = 0;
    for (const PageException& entry : list.entries) {
        row += SheetsBefore(entry);
        if (EntryPage(&entry) == page) return row < rowCount ? static_cast<int>(row) : -1;
        row += 1 + SheetsAfter(entry);
    }
    return -1;
}

}  // namespace rules
