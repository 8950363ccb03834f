/*
 * Builds the list of page exceptions that a job really uses from the stored bytes. Loading decodes
 * and sorts the entries, filters out those the job's options forbid, and then walks the list once
 * to turn each tab group into separate sheet entries. The walk carries the number of inserted
 * sheets and the tab counters from entry to entry, so its result depends on the sorted order.
 * Entries left without pages are removed after the walk, and merging comes last.
 */
#include "settings/lists/pages/page_exception_loading.h"

#include <algorithm>
#include <iterator>

#include "settings/lists/finishing_predicates.h"
#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/lists/tabs/tab_numbering.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"

namespace settings {

namespace {

using Entries = std::list<PageException>;

bool IsBookLayout(const CoreData& record) {
    const std::uint8_t layout = Get<field::Layout>(record);
    return layout == kLayoutValues.IndexFromValueName("AdhBinding") ||
           layout == kLayoutValues.IndexFromValueName("Booklet");
}

bool ShiftsTabImages(const CoreData& record) {
    return Get<field::TabImageShift>(record) == kTabImageShiftValues.IndexFromValueName("True");
}

// The walk over the list that expands tab groups: the sheets inserted so far
// move every later page, and each tab set numbers its tabs in turn.
class TabSheetWalk {
public:
    TabSheetWalk(const CoreData& record, int mode)
        : record_(record), shiftsPages_(mode == kTabPreviewPages || mode == kJobFormPages) {}

    void Run(Entries& entries) {
        // Visit may erase the entry or insert around it, so it supplies the next position; new
        // sheets always lie before that position and are not visited again.
        for (auto entry = entries.begin(); entry != entries.end();) entry = Visit(entries, entry);
    }

private:
    using Entry = Entries::iterator;

    // Returns the entry after the visited one and the sheets inserted after it.
    Entry Visit(Entries& entries, Entry entry) {
        // Blank-sheet and printed-page entries are moved but do not add to the inserted count.
        if (!IsTabKind(entry->kind)) {
            ShiftPages(*entry, inserted_);
            return std::next(entry);
        }
        // Flag 0 is a single tab sheet, 1 puts the further sheets before the entry's own and 2
        // puts them after. Other flags leave the entry unnumbered and unmoved.
        switch (entry->tab.flag) {
        case 0:
            Number(*entry);
            ShiftPages(*entry, inserted_);
            return std::next(entry);
        case 1:
        case 2:
            if (entry->tabs.empty()) return entries.erase(entry);
            return entry->tab.flag == 1 ? ExpandSheetsBefore(entries, entry) : ExpandSheetsAfter(entries, entry);
        default: return std::next(entry);
        }
    }

    // Numbers the further sheets first, as they precede the entry's own sheet. With two sheets on
    // page 5 and 3 inserted so far, the sheets get pages 8 and 9 and the entry moves to page 10.
    Entry ExpandSheetsBefore(Entries& entries, Entry entry) {
        const std::uint64_t count = entry->tabs.size();
        for (std::uint64_t i = 0; i < count; ++i) {
            PageException sheet = SheetOf(*entry, entry->tabs[i], i);
            sheet.tab.flag = 1;
            if (!shiftsPages_) sheet.pages = entry->pages;
            Number(sheet);
            entries.insert(entry, std::move(sheet));
        }
        // Raised only after the loop, because SheetOf adds the old count plus the index; the entry
        // itself must then move past the new sheets too.
        inserted_ += count;
        entry->tabs.clear();
        // Tab kind 1 marks an entry that only carries further sheets, so no sheet of its own
        // remains.
        if (entry->tab.kind == 1) return entries.erase(entry);
        entry->tab.flag = 0;
        Number(*entry);
        ShiftPages(*entry, inserted_);
        return std::next(entry);
    }

    // The entry's own sheet comes first, so it is numbered first and the indexes start at 1. With
    // two sheets on page 5 and 3 inserted so far, the entry moves to page 8 and the sheets get
    // pages 9 and 10.
    Entry ExpandSheetsAfter(Entries& entries, Entry entry) {
        const bool carrierOnly = entry->tab.kind == 1;
        if (!carrierOnly) {
            entry->tab.flag = 0;
            Number(*entry);
        }
        // Taken before inserting, so the sheets line up in order in front of it and the walk
        // resumes behind them; list iterators survive these insertions.
        const Entry next = std::next(entry);
        const std::uint64_t count = entry->tabs.size();
        for (std::uint64_t i = 1; i <= count; ++i) {
            PageException sheet = SheetOf(*entry, entry->tabs[i - 1], i);
            if (shiftsPages_) sheet.tab.flag = 2;
            else sheet.pages = entry->pages;
            Number(sheet);
            entries.insert(next, std::move(sheet));
        }
        // Must follow the loop, since SheetOf shifts from the unmoved pages, and precede the new
        // count, since these sheets come after the entry.
        if (!carrierOnly) ShiftPages(*entry, inserted_);
        inserted_ += count;
        if (carrierOnly) {
            entries.erase(entry);
        } else {
            entry->tabs.clear();
        }
        return next;
    }

    // A sheet entry: the further sheet's settings on the group's first page,
    // moved past the sheets inserted so far and by its index in the group.
    PageException SheetOf(const PageException& group, const PageSetting& further, std::uint64_t index) const {
        PageException sheet;
        // Copies only the settings part; the pages stay empty when pages are not shifted or the
        // group has none.
        static_cast<PageSetting&>(sheet) = further;
        sheet.tabs.clear();
        if (shiftsPages_ && !group.pages.Empty()) {
            const PageRange moved = ShiftPageRange(group.pages.ranges.front(), PageOffset(inserted_));
            sheet.pages.ranges.push_back(ShiftPageRange(moved, PageOffset(index)));
        }
        return sheet;
    }

    // The counters last for the whole walk, so calls must come in the order of the sheets.
    void Number(PageSetting& entry) {
        entry.tray = TabTrayInputSlot(record_, entry.tab.tabSet);
        AssignTabNumber(record_, entry, tab1_, tab2_);
    }

    void ShiftPages(PageException& entry, std::uint64_t by) const {
        if (shiftsPages_) entry.pages.Shift(PageOffset(by));
    }

    // Caps instead of cutting off high bits: 70,000 becomes 65,535, not 4,464.
    static std::uint16_t PageOffset(std::uint64_t by) {
        return static_cast<std::uint16_t>(std::min<std::uint64_t>(by, 0xFFFF));
    }

    const CoreData& record_;
    const bool shiftsPages_;
    std::uint64_t inserted_ = 0;
    std::uint8_t tab1_ = 0;
    std::uint8_t tab2_ = 0;
};

// The tab set counts only for kind 5; a set end on either side blocks the merge.
bool Mergeable(const PageException& a, const PageException& b) {
    return a.setEnd != 1 && b.setEnd != 1 && a.kind == b.kind &&
           (a.kind != kTabSheetKind || a.tab.tabSet == b.tab.tabSet) && a.tray == b.tray &&
           a.insertCount == b.insertCount && a.punch == b.punch && a.staple == b.staple && a.paperName == b.paperName;
}

// Entries with the same settings become one entry with all their pages.
void MergeEqualEntries(Entries& entries) {
    for (auto first = entries.begin(); first != entries.end(); ++first) {
        // The walk has already made entries of the further sheets, so what is left here is
        // dropped.
        first->tabs.clear();
        for (auto later = std::next(first); later != entries.end();) {
            later->tabs.clear();
            if (!Mergeable(*first, *later)) {
                ++later;
                continue;
            }
            // Moves the ranges out before the later entry is erased. The entries need not be
            // neighbours: the first one collects the pages of every later match.
            first->pages.ranges.splice(first->pages.ranges.end(), later->pages.ranges);
            first->pages.Normalize();
            later = entries.erase(later);
        }
    }
}

}  // namespace

void LoadPageExceptions(const CoreData& record, PageExceptionList& list, int mode) {
    list.entries.clear();
    if (!PageSettingsPossible(record)) return;
    const bool tabSheetsPossible = TabInsertionPossible(record);
    const bool bookLayout = IsBookLayout(record);

    const auto stored = FieldBytes<field::PageSpecificTrays>(record);
    // The result is not checked, so data that ends early still yields the entries read up to
    // there.
    DecodePageExceptions(stored.data(), stored.size(), list, ShiftsTabImages(record), false);
    // Must come before the walk, which moves each entry by the sheets inserted ahead of it in the
    // list.
    list.Sort();
    // Filtering before the walk keeps removed tab entries from using up tab numbers or moving
    // later pages.
    if (!tabSheetsPossible) list.entries.remove_if([](const PageException& e) { return IsTabKind(e.kind); });
    if (bookLayout) list.entries.remove_if([](const PageException& e) { return e.kind != 1 && e.kind != 2; });

    TabSheetWalk(record, mode).Run(list.entries);
    // Kind 1 entries stay even without pages. Running after the walk, this also removes sheets
    // made from a group without pages.
    list.entries.remove_if([](const PageException& e) { return e.kind != 1 && e.pages.Empty(); });
    // Comes after numbering, which sets the tray of tab sheets, one of the values compared for
    // merging.
    if (mode == kJobFormPages) MergeEqualEntries(list.entries);
}

}  // namespace settings
