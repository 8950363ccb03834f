/*
 * Keeps the working list of tab entries between loading it from a record and merging it back, and
 * carries row selections across changes. Loading also files the parts taken by the tab-image-shift
 * reduction under the address of their entry; committing gives them back to copies, merges these
 * with the record's other entries and hands the bytes to the store callback. List nodes must
 * therefore keep their addresses while edited, and each removal must be followed by forgetting the
 * removed keys. Selections are remembered as page and offset, because row numbers and pointers do
 * not survive a reload.
 */
#include "rules/page_entries/tab_insertion_model.h"

#include <algorithm>
#include <set>

#include "rules/page_entries/tab_section_mapping.h"

using settings::CoreData;
using settings::IsTabKind;
using settings::PageException;
using settings::PageExceptionList;
using settings::PageSetting;

namespace rules {

namespace {

// Whether the sorted rows hold `row`.
bool Holds(std::span<const int> rows, int row) { return std::binary_search(rows.begin(), rows.end(), row); }

// A row's place beside its entry's page row.
std::int32_t RowOffset(const PageException& owner, const PageSetting& item) {
    if (&item == &owner) return 0;
    const std::int32_t index = static_cast<std::int32_t>(&item - owner.tabs.data());
    // Three sheets before the page get -3, -2 and -1, three after it get 1, 2 and 3; the page row
    // itself is 0.
    return owner.tab.flag == kInsertBefore ? index - static_cast<std::int32_t>(owner.tabs.size()) : index + 1;
}

PageException SheetAsEntry(const PageException& owner, const PageSetting& sheet) {
    PageException copy;
    static_cast<PageSetting&>(copy) = sheet;
    copy.pages = owner.pages;
    // Set after the base part is copied, which would otherwise leave the sheet's own kind in
    // place.
    copy.kind = owner.tab.flag == kInsertAfter ? 7 : 6;
    return copy;
}

// Removes the owner's collected sheets; answers how many went.
std::size_t RemoveCollectedSheets(PageException& owner, const std::set<const PageSetting*>& collected) {
    // The set holds addresses within the old vector. Erasing in place would shift the sheets, and
    // a collected address would then name a different one.
    std::vector<PageSetting> kept;
    for (const PageSetting& sheet : owner.tabs)
        if (!collected.contains(&sheet)) kept.push_back(sheet);
    const std::size_t removed = owner.tabs.size() - kept.size();
    owner.tabs = std::move(kept);
    return removed;
}

}  // namespace

// Unlike EncodeFittingPageExceptions this shortens nothing: a list that does not fit answers no
// bytes at all.
std::optional<std::vector<std::uint8_t>> MergeTabEntries(const CoreData& record, const PageExceptionList& working) {
    PageExceptionList merged;
    DecodeStoredPageExceptions(record, merged);
    std::erase_if(merged.entries, [](const PageException& entry) { return IsTabKind(entry.kind); });
    for (PageException& other : merged.entries) {
        // An entry that prints on the tab takes its pages from the others: with a tab on page 5, a
        // range 1-10 keeps 1-4 and 6-10. One that prints on body paper takes nothing.
        for (const PageException& tab : working.entries)
            if (tab.tab.kind != kPrintOnBody && other.pages.Overlaps(tab.pages)) other.pages.Subtract(tab.pages);
    }
    merged.entries.insert(merged.entries.end(), working.entries.begin(), working.entries.end());
    // Comes after the working entries are in, so that a dropped entry whose pages one of them now
    // has stays out.
    ReturnDroppedTabEntries(record, merged);
    std::vector<std::uint8_t> bytes(settings::field::PageSpecificTrays::kSize, 0);
    if (!merged.Encode(bytes.data(), bytes.size())) return std::nullopt;
    return bytes;
}

void TabInsertionModel::ReloadEntries(const CoreData& record) {
    entries_.entries.clear();
    shiftedParts_.clear();
    DecodeStoredPageExceptions(record, entries_);
    // The reduced list and the stored parts hold the kept tab entries in
    // the same order.
    const std::vector<ShiftedTabParts> parts = StoredShiftedTabParts(record);
    // Pairing goes by stored order, so it has to happen before the sort. The keys are addresses,
    // so the sort must relink the entries and not move their values.
    auto part = parts.begin();
    for (const PageException& entry : entries_.entries)
        if (IsTabKind(entry.kind) && part != parts.end()) shiftedParts_.emplace(&entry, *part++);
    entries_.Sort();
    std::erase_if(entries_.entries, [](const PageException& entry) { return !IsTabKind(entry.kind); });
}

// Changes copies only, so the working list stays reduced. The parts are looked up by the address
// of the original, and an entry that has been given shifted parts of its own keeps those.
PageExceptionList TabInsertionModel::EntriesAsStored() const {
    PageExceptionList stored;
    for (const PageException& entry : entries_.entries) {
        PageException& copy = stored.entries.emplace_back(entry);
        const auto parts = shiftedParts_.find(&entry);
        if (parts != shiftedParts_.end() && InReducedForm(copy)) GiveShiftedPartsBack(parts->second, copy);
    }
    return stored;
}

// A freed address can be handed to a later entry, which would then receive the removed entry's
// parts on the next commit.
void TabInsertionModel::ForgetRemovedEntries() {
    std::erase_if(shiftedParts_, [this](const auto& keyed) {
        return std::none_of(entries_.entries.begin(), entries_.entries.end(),
                            [&keyed](const PageException& entry) { return &entry == keyed.first; });
    });
}

// When the merged list does not fit, the edits are discarded by reloading and the callback is not
// called; pointers to the former entries are then invalid.
bool TabInsertionModel::CommitEntries(const CoreData& record, const StoreList& store) {
    const auto bytes = MergeTabEntries(record, EntriesAsStored());
    if (!bytes) {
        ReloadEntries(record);
        return false;
    }
    store(PageSpecificTraysBytes(bytes->data(), bytes->size()));
    return true;
}

// One application either removes entries or adds them, never both: the
// entries it adds cannot reuse the address of one it removed.
void TabInsertionModel::ApplySections(const settings::PageRangeList& pages) {
    rules::ApplySections(entries_, pages);
    ForgetRemovedEntries();
}

// The pointer is only compared, so null or an entry already gone changes nothing. The list is not
// sorted again here.
void TabInsertionModel::MoveEntryToPage(const PageException* entry, std::uint16_t page) {
    for (PageException& candidate : entries_.entries)
        if (&candidate == entry && IsSinglePageTabEntry(candidate))
            candidate.pages.ranges = {settings::PageRange{page, page}};
}

void TabInsertionModel::CollectSectionPages(settings::PageRangeList& out) const {
    out.ranges.clear();
    for (const PageException& entry : entries_.entries)
        if (const std::uint16_t page = EntryPage(&entry)) out.ranges.push_back({page, page});
}

// A comma follows the last page too: pages 3 and 8 give "3,8,".
std::string TabInsertionModel::SectionsText() const {
    std::string text;
    for (const PageException& entry : entries_.entries)
        if (const std::uint16_t page = EntryPage(&entry)) text += std::to_string(page) + ",";
    return text;
}

std::vector<int> TabInsertionModel::PageRowsOf(std::span<PageException* const> entries) const {
    std::vector<int> rows;
    for (const PageException* entry : entries) {
        const int row = PageRowIndex(EntryPage(entry));
        if (row >= 0) rows.push_back(row);
    }
    return rows;
}

// Answers the row to select next, the first deleted one or the new last row: deleting rows 3 and 4
// of five leaves three, so min(3, 2) = 2. No value means that nothing was deleted or no row is
// left.
std::optional<int> TabInsertionModel::DeleteRows(std::span<const int> selectedRows) {
    if (selectedRows.empty() || RowCount() == 0) return std::nullopt;
    const int first = selectedRows.front();
    // Rows are turned into addresses before anything is removed, since the first removal would
    // shift the numbers of the rows behind it.
    std::set<const PageSetting*> collected;
    for (int row : selectedRows)
        if (const TabRow found = Row(row); found.Exists()) collected.insert(found.Item());
    if (collected.empty()) return std::nullopt;
    std::size_t remaining = collected.size();
    for (auto entry = entries_.entries.begin(); entry != entries_.entries.end() && remaining > 0;) {
        const std::size_t removedSheets = RemoveCollectedSheets(*entry, collected);
        remaining -= removedSheets;
        // Deleting a page row removes the whole entry, along with sheets that were not selected.
        if (collected.contains(&*entry)) {
            --remaining;
            entry = entries_.entries.erase(entry);
            continue;
        }
        // Applies only when this deletion took the last sheet. An entry printing on body paper
        // then has no tab left and goes; one printing on the tab stays without insertion.
        if (removedSheets > 0 && entry->tabs.empty()) {
            if (entry->tab.kind == kPrintOnBody) {
                entry = entries_.entries.erase(entry);
                continue;
            }
            entry->tab.flag = kInsertOff;
        }
        ++entry;
    }
    ForgetRemovedEntries();
    const unsigned rows = RowCount();
    if (rows == 0) return std::nullopt;
    return std::min(first, static_cast<int>(rows) - 1);
}

// The selected rows must be in ascending order, as they are searched by bisection. Rows of entries
// that are not on a single page yield no pair.
std::vector<RememberedRow> TabInsertionModel::PairsOf(std::span<const int> selectedRows) {
    std::vector<RememberedRow> pairs;
    ForEachRow([&](PageSetting& item, PageException& owner, int row) {
        if (Holds(selectedRows, row) && IsSinglePageTabEntry(owner))
            pairs.push_back({EntryPage(&owner), RowOffset(owner, item)});
        return true;
    });
    return pairs;
}

void TabInsertionModel::RememberSelection(std::span<const int> selectedRows) { remembered_ = PairsOf(selectedRows); }

// The pair {5, -1} finds the sheet directly before the page row of page 5, wherever that row is
// now. Pairs without a row are passed over, and the result is ascending.
std::vector<int> TabInsertionModel::RowsOf(std::span<const RememberedRow> remembered) {
    std::vector<int> rows;
    ForEachRow([&](PageSetting& item, PageException& owner, int row) {
        if (!IsSinglePageTabEntry(owner)) return true;
        const RememberedRow pair{EntryPage(&owner), RowOffset(owner, item)};
        if (std::find(remembered.begin(), remembered.end(), pair) != remembered.end()) rows.push_back(row);
        return true;
    });
    return rows;
}

bool TabInsertionModel::GetSelectedEntries(std::span<const int> selectedRows, PageExceptionList& out) {
    ForEachRow([&](PageSetting& item, PageException& owner, int row) {
        if (!Holds(selectedRows, row)) return true;
        out.entries.push_back(&item == &owner ? owner : SheetAsEntry(owner, item));
        return true;
    });
    // Read and cleared in one call, so asking again without a new change answers false.
    const bool changed = selectionChanged_;
    selectionChanged_ = false;
    return changed;
}

// Each candidate is used up by the first row it matches, so two equal candidates select two rows,
// and the walk stops once none remain.
std::vector<int> TabInsertionModel::RowsMatching(const PageExceptionList& candidates) {
    std::list<PageException> remaining = candidates.entries;
    std::vector<int> rows;
    ForEachRow([&](PageSetting& item, PageException& owner, int row) {
        const auto match = std::find_if(remaining.begin(), remaining.end(), [&](const PageException& candidate) {
            return IsTabKind(candidate.kind) && candidate.pages.Equals(owner.pages) && !Differs(item, candidate);
        });
        if (match != remaining.end()) {
            rows.push_back(row);
            remaining.erase(match);
        }
        return !remaining.empty();
    });
    return rows;
}

}  // namespace rules
