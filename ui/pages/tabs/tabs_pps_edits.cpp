// The edits of the tab insertion page on the selected rows and the
// summary of a selection.
#include "ui/pages/tabs/tabs_pps_edits.h"

#include <algorithm>
#include <set>

#include "settings/lists/pages/page_range_text.h"

namespace kestrum {

namespace {

using rules::TabInsertionModel;
using rules::TabRow;
using settings::PageException;
using settings::PageSetting;

// The rows' own items, once each.
std::set<PageSetting*> ItemsOfRows(TabInsertionModel& model, std::span<const int> rows) {
    // The set is ordered by address, not by row, so it suits only edits that write the same value
    // to each item. Rows the model does not have are skipped.
    std::set<PageSetting*> items;
    for (int row : rows)
        if (const TabRow found = model.Row(row); found.Exists()) items.insert(found.Item());
    return items;
}

// Folds one existing row into the summary. The flags are joined with "and", so a single row that
// fails a condition settles it for the whole selection. Entries of another kind than tabs leave
// the summary untouched.
void SeeRow(TabRowsSummary& summary, const TabRow& row) {
    const PageException& entry = *row.entry;
    if (!settings::IsTabKind(entry.kind)) return;
    const settings::TabDescriptor& tab = *row.Tab();
    const bool bodyPageRow = row.IsPageRow() && entry.tab.kind == rules::kPrintOnBody;
    summary.allPageRows = summary.allPageRows && row.IsPageRow();
    summary.allInserting = summary.allInserting && tab.flag != rules::kInsertOff;
    summary.noBodyPageRows = summary.noBodyPageRows && !bodyPageRow;
    summary.allBodyPageRows = summary.allBodyPageRows && bodyPageRow;
    summary.page.See(rules::EntryPage(&entry));
    summary.pageMode.See(tab.kind);
    summary.insertMode.See(tab.flag);
    summary.tabSet.See(tab.tabSet);
    summary.tabNumber.See(tab.number);
    // The count belongs to the entry, so a row of an inserted sheet reports the same number as its
    // page row.
    summary.sheets.See(static_cast<unsigned>(entry.tabs.size()));
    summary.text.See(tab.text);
}

// Counts the code points of UTF-8 text up to `limit` and cuts it there.
std::string CutToCodePoints(const std::string& utf8, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++at) {
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a code point.
        const bool lead = (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80;
        // Cuts in front of the first code point too many, so the last one kept stays whole. With
        // limit 2, "aéb" has starts at bytes 0, 1 and 3; the third start finds the count at 2, and
        // bytes 0 to 2, "aé", remain.
        if (lead && count++ == limit) return utf8.substr(0, at);
    }
    return utf8;
}

// Turns CR LF and a lone CR into one LF each: "a\r\nb\rc" becomes "a\nb\nc".
std::string UnifiedLineEnds(const std::string& text) {
    std::string unified;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            unified += '\n';
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
        } else {
            unified += text[at];
        }
    }
    return unified;
}

}  // namespace

// The selected count covers all rows passed in, also those the model lacks or that SeeRow ignores.
TabRowsSummary SummariseRows(TabInsertionModel& model, std::span<const int> rows) {
    TabRowsSummary summary;
    summary.selected = static_cast<unsigned>(rows.size());
    for (int row : rows)
        if (const TabRow found = model.Row(row); found.Exists()) SeeRow(summary, found);
    return summary;
}

TabControlStates ControlStatesFor(const TabRowsSummary& summary, bool tabImageShift) {
    // The "all" and "no" flags say nothing about an empty selection, so each state also depends on
    // there being a selected row.
    const bool any = summary.selected > 0;
    const bool editable = any && !tabImageShift;
    TabControlStates states;
    // The page can be edited for one row only, as two entries must not get the same page. Like the
    // tab type and deleting, it does not depend on the tab image shift.
    states.currentPage = summary.selected == 1 && summary.allPageRows;
    states.pageMode = editable && summary.allPageRows;
    states.insert = states.pageMode;
    states.insertions = editable && summary.allInserting;
    states.tabType = any && summary.noBodyPageRows;
    states.tabPosition = editable && summary.noBodyPageRows;
    states.tabText = states.tabPosition;
    states.deleteRows = any;
    return states;
}

// Several rows can belong to one entry; it is listed once, at the place of its first row, so the
// result keeps the order of the rows.
std::vector<PageException*> EntriesOfRows(TabInsertionModel& model, std::span<const int> rows) {
    std::vector<PageException*> entries;
    for (int row : rows) {
        PageException* entry = model.GetRowEntry(row);
        if (entry != nullptr && std::find(entries.begin(), entries.end(), entry) == entries.end())
            entries.push_back(entry);
    }
    return entries;
}

// Gathers the entries before the first edit, so the rows are looked up in the model as it was, and
// returns them to the caller as the entries touched.
std::vector<PageException*> SetPageMode(TabInsertionModel& model, std::span<const int> rows, std::uint8_t mode) {
    std::vector<PageException*> entries = EntriesOfRows(model, rows);
    for (PageException* entry : entries) {
        entry->tab.kind = mode;
        if (mode != rules::kPrintOnBody) continue;
        // A page on body paper is only there to carry its inserted tabs.
        if (entry->tab.flag == rules::kInsertOff) {
            entry->tab.flag = rules::kInsertBefore;
            // An entry without sheets gets its first one here, 0 + 1; one that already inserts
            // keeps its mode and count.
            rules::SetSheetCount(entry, static_cast<unsigned>(entry->tabs.size()) + 1);
        }
        entry->tab.tabSet = 0;
    }
    return entries;
}

// The sheet count is used only when the mode inserts; switching insertion off drops the entry's
// sheets with their settings.
std::vector<PageException*> SetInsertMode(TabInsertionModel& model, std::span<const int> rows, std::uint8_t mode,
                                          unsigned sheets) {
    std::vector<PageException*> entries = EntriesOfRows(model, rows);
    for (PageException* entry : entries) {
        entry->tab.flag = mode;
        if (mode != rules::kInsertOff) {
            rules::SetSheetCount(entry, sheets);
            continue;
        }
        entry->tabs.clear();
        // Keeps the rule SetPageMode sets up: a page on body paper has insertion switched on, so
        // without it the page goes back to tab paper.
        if (entry->tab.kind == rules::kPrintOnBody) entry->tab.kind = rules::kPrintOnTab;
    }
    return entries;
}

std::vector<PageException*> SetInsertions(TabInsertionModel& model, std::span<const int> rows, unsigned sheets) {
    std::vector<PageException*> entries = EntriesOfRows(model, rows);
    for (PageException* entry : entries) rules::SetSheetCount(entry, sheets);
    return entries;
}

// Writes to the rows' own items, not to their entries, then walks all rows to report each one that
// shows a changed item, even if it was not among those passed in.
std::vector<int> SetTabSet(TabInsertionModel& model, std::span<const int> rows, std::uint8_t tabSet) {
    const std::set<PageSetting*> items = ItemsOfRows(model, rows);
    for (PageSetting* item : items) item->tab.tabSet = tabSet;
    std::vector<int> changed;
    model.ForEachRow([&](PageSetting& item, PageException&, int row) {
        if (items.contains(&item)) changed.push_back(row);
        return true;
    });
    return changed;
}

void SetTabNumber(TabInsertionModel& model, std::span<const int> rows, std::uint8_t number) {
    for (PageSetting* item : ItemsOfRows(model, rows)) item->tab.number = number;
}

// Stores the text as given; line and length limits are applied by LimitTabText, not here.
void SetTabText(TabInsertionModel& model, std::span<const int> rows, const std::string& utf8) {
    for (PageSetting* item : ItemsOfRows(model, rows)) item->tab.text = utf8;
}

// No value and a value below the minimum both give the minimum; larger ones are capped at the
// maximum.
unsigned SheetCountOf(std::optional<std::int32_t> spinValue) {
    if (!spinValue || *spinValue < kMinInsertions) return kMinInsertions;
    return static_cast<unsigned>(std::min(*spinValue, kMaxInsertions));
}

// An entry of any kind occupies its page, not just a tab entry.
bool IsFreeTabPage(const TabInsertionModel& model, std::int32_t page) {
    if (page < 1 || page > kLastTabPage) return false;
    return std::none_of(model.Entries().entries.begin(), model.Entries().entries.end(),
                        [page](const PageException& entry) { return rules::EntryPage(&entry) == page; });
}

// Line ends are unified first so that CR LF counts as one break; then the lines are limited, and
// last the code points, where the kept breaks count as well.
std::string LimitTabText(const std::string& utf8) {
    const std::string text = UnifiedLineEnds(utf8);
    std::string kept;
    std::size_t lines = 0;
    std::size_t start = 0;
    while (lines < kMaxTabTextLines) {
        const std::size_t end = text.find('\n', start);
        kept += text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        ++lines;
        if (end == std::string::npos) break;
        // A break is added only if another line may follow, so text cut at the line limit does not
        // end in one. With a limit of 2, "a\nb\nc" gives "a\nb".
        if (lines < kMaxTabTextLines) kept += '\n';
        start = end + 1;
    }
    return CutToCodePoints(kept, kMaxTabTextLength);
}

std::string NormalisedSectionsText(const TabInsertionModel& model) {
    return settings::ParsePageRanges(model.SectionsText(), nullptr, settings::kNoPageLimit);
}

}  // namespace kestrum
