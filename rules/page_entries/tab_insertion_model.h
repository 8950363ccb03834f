// The tab insertion page's working list of tab entries (kinds 5 to 7 of the
// page-specific list) and what it does with them apart from the controls:
// loading from and committing to the record, rows, sections, deleting rows,
// and keeping the row selection across page changes and in step with the
// page-settings page.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/page_entries/stored_page_entries.h"
#include "rules/page_entries/tab_entry_rows.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_range_list.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"

namespace rules {

using PageSpecificTraysBytes = std::span<const std::uint8_t, settings::field::PageSpecificTrays::kSize>;

// A selected row by its entry's page and its place beside the page row:
// 0 the page row, -n .. -1 the sheets before it, 1 .. n those after it.
struct RememberedRow {
    std::uint16_t page = 0;
    std::int32_t offset = 0;

    friend bool operator==(const RememberedRow&, const RememberedRow&) = default;
};

// The record's page-specific list with its tab entries replaced by the
// working list; a page that the working list prints on tab paper leaves the
// other entries' pages. Empty when the list does not fit the field.
std::optional<std::vector<std::uint8_t>> MergeTabEntries(const settings::CoreData& record,
                                                         const settings::PageExceptionList& working);

class TabInsertionModel {
public:
    // Stores a full image of PageSpecificTrays as one user change.
    using StoreList = std::function<void(PageSpecificTraysBytes)>;

    settings::PageExceptionList& Entries() noexcept { return entries_; }
    const settings::PageExceptionList& Entries() const noexcept { return entries_; }

    // Rebuilds the working list from the record's tab entries, sorted. With
    // tab images shifted the list holds them reduced, and each entry read
    // keeps with it what the reduction took.
    void ReloadEntries(const settings::CoreData& record);
    // Stores the working list merged into the record's list, each entry as
    // the edits left it; an entry read from the record that is still in its
    // reduced form gets back what the reduction took, wherever it moved,
    // and the entries the reduction dropped stay. When it does
    // not fit, nothing is stored and the working list is reloaded from the
    // record, so that the rows never show an edit that was not kept; then
    // answers false.
    bool CommitEntries(const settings::CoreData& record, const StoreList& store);

    void ApplySections(const settings::PageRangeList& pages);
    void MoveEntryToPage(const settings::PageException* entry, std::uint16_t page);
    // One range [p, p] per single-page tab entry, in list order.
    void CollectSectionPages(settings::PageRangeList& out) const;
    // Each single-page tab entry's page followed by ",".
    std::string SectionsText() const;

    unsigned RowCount() const noexcept { return TabRowCount(entries_); }
    TabRow Row(int row) { return TabRowAt(entries_, row); }
    settings::PageException* GetRowEntry(int row) { return Row(row).entry; }
    settings::TabDescriptor* GetRowTab(int row) { return Row(row).Tab(); }
    bool ForEachRow(const TabRowVisitor& visitor) { return ForEachTabRow(entries_, visitor); }
    int PageRowIndex(std::uint16_t page) const { return rules::PageRowIndex(entries_, page, RowCount()); }
    // The page rows of the listed entries of the working list.
    std::vector<int> PageRowsOf(std::span<settings::PageException* const> entries) const;

    // Removes the items of the selected rows (rows in ascending order):
    // sheets from their entries, entries from the list; an entry left
    // without sheets is removed when its page is printed on body paper and
    // otherwise inserts nothing more. Answers the row to select then.
    std::optional<int> DeleteRows(std::span<const int> selectedRows);

    // Remembers the selected rows of single-page entries when the page is left.
    void RememberSelection(std::span<const int> selectedRows);
    const std::vector<RememberedRow>& RememberedSelection() const noexcept { return remembered_; }
    // The rows that the remembered pairs still name, ascending.
    std::vector<int> RowsOf(std::span<const RememberedRow> remembered);
    std::vector<RememberedRow> PairsOf(std::span<const int> selectedRows);

    // The user changed the selection of the tab list.
    void NoteSelectionChanged() noexcept { selectionChanged_ = true; }
    // Whether it did since the page-settings page last asked.
    bool SelectionChanged() const noexcept { return selectionChanged_; }
    // The selection exchange (page_entry_selection.h) over the selected rows.
    bool GetSelectedEntries(std::span<const int> selectedRows, settings::PageExceptionList& out);
    // The rows to select for the page-settings page's selected entries: per
    // row in order, the first remaining tab candidate with the row's pages
    // that does not differ from the row's item, each candidate used once.
    std::vector<int> RowsMatching(const settings::PageExceptionList& candidates);

private:
    // The working list as it is stored: with what the reduction took.
    settings::PageExceptionList EntriesAsStored() const;
    // Forgets the shifted parts of entries that left the list, so that an
    // entry made later at the same address does not take them.
    void ForgetRemovedEntries();

    settings::PageExceptionList entries_;
    // What the reduction took from each working entry read from the record;
    // every key is an entry of entries_.
    std::map<const settings::PageException*, ShiftedTabParts> shiftedParts_;
    std::vector<RememberedRow> remembered_;
    bool selectionChanged_ = false;
};

}  // namespace rules
