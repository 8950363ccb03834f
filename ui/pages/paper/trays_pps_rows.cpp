// The page-settings list's rows, cell values and typed texts.
#include "ui/pages/paper/trays_pps_rows.h"

#include <algorithm>
#include <iterator>
#include <list>

#include "rules/page_entries/tab_entry_rows.h"
#include "settings/lists/pages/page_range_bytes.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "settings/record/text_rows.h"
#include "settings/util/number_text.h"

namespace kestrum {

namespace {

namespace text = settings::text;
namespace field = settings::field;
namespace values = settings::values;
using settings::EnumEntry;
using settings::PageException;

// Translates between the stored page entries and the flat rows of the list, and supplies the value
// texts, typed-text parsing and edit rules for its cells. RowsOfEntries splits a tab entry into
// its own row plus one row per inserted tab. EntriesOfRows goes back the other way, reading only
// the finishing from the inserted rows. Rows hold copies of the entries, so the two halves of a
// tab entry find each other again by first page and position. The choice tables are indexed
// directly by the stored value, so their order matters as much as their length.
constexpr EnumEntry kPrintTypes[] = {
    {text::L10N_OPT_PPSPRINTTYPE_SAMEASBODY, "SameAsBody", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_INSERTBLANKBEFOREFSTPAGE, "InsertBlankBeforeFstPage", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_INSERTBLANKSHEET, "InsertBlankSheet", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_PRINTSINGLESIDED, "PrintSingleSided", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_PRINTDOUBLESIDED, "PrintDoubleSided", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_TAB, "Tab", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_INSERTTABBEFORE, "InsertTabBefore", nullptr},
    {text::L10N_OPT_PPSPRINTTYPE_INSERTTABAFTER, "InsertTabAfter", nullptr},
};
// Checks the length only. A kind is also its position in the table, so a new row must go in at the
// index of its value or ValueTextRow shows the wrong text.
static_assert(std::size(kPrintTypes) == rules::print_type::kTabAfter + 1);

constexpr EnumEntry kTrays[] = {
    {text::L10N_OPT_PPSSOURCE_AUTO, "Auto", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY1, "Tray1", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY2, "Tray2", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY3, "Tray3", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY4, "Tray4", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY5, "Tray5", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY6, "Tray6", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY7, "Tray7", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY8, "Tray8", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY9, "Tray9", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY10, "Tray10", nullptr},
    {text::L10N_OPT_PPSSOURCE_TRAY11, "Tray11", nullptr},
    {text::L10N_OPT_PPSSOURCE_ROLLFEEDER, "RollFeeder", nullptr},
    {text::L10N_OPT_PPSSOURCE_PITRAY1, "PITray1", nullptr},
    {text::L10N_OPT_PPSSOURCE_PITRAY2, "PITray2", nullptr},
    {text::L10N_OPT_PPSSOURCE_PFUTRAY1, "PFUTray1", nullptr},
    {text::L10N_OPT_PPSSOURCE_PFUTRAY2, "PFUTray2", nullptr},
    {text::L10N_OPT_PPSSOURCE_PFUTRAY3, "PFUTray3", nullptr},
};
static_assert(std::size(kTrays) == rules::entry_tray::kPFUTray3 + 1);

constexpr EnumEntry kPunches[] = {
    {text::L10N_OPT_PPSPUNCH_SAMEASBODY, "SameAsBody", nullptr},
    {text::L10N_OPT_PPSPUNCH_NONE, "None", nullptr},
    {text::L10N_OPT_PPSPUNCH_2HOLES, "2Holes", nullptr},
    {text::L10N_OPT_PPSPUNCH_3HOLES, "3Holes", nullptr},
    {text::L10N_OPT_PPSPUNCH_4HOLES, "4Holes", nullptr},
    {text::L10N_OPT_PPSPUNCH_GBCSTREAMPUNCH, "GBCStreampunch", nullptr},
};
static_assert(std::size(kPunches) == rules::kMultiPunch + 1);

constexpr EnumEntry kStaples[] = {
    {text::L10N_OPT_PPSSTAPLE_SAMEASBODY, "SameAsBody", nullptr},
    {text::L10N_OPT_PPSSTAPLE_NONE, "None", nullptr},
    {text::L10N_OPT_PPSSTAPLE_1STAPLELEFT, "1StapleLeft", nullptr},
    {text::L10N_OPT_PPSSTAPLE_1STAPLERIGHT, "1StapleRight", nullptr},
    {text::L10N_OPT_PPSSTAPLE_1STAPLE, "1Staple", nullptr},
    {text::L10N_OPT_PPSSTAPLE_2STAPLESWIDE, "2StaplesWide", nullptr},
    {text::L10N_OPT_PPSSTAPLE_2STAPLESNORMAL, "2StaplesNormal", nullptr},
    {text::L10N_OPT_PPSSTAPLE_2STAPLESNARROW, "2StaplesNarrow", nullptr},
};
// One row more than values::Staple::kCount, so the table is not interchangeable with one sized by
// that count alone.
static_assert(std::size(kStaples) == values::Staple::kCount + 1);

// N comes from the array itself, so the value count cannot drift from the rows. The table keeps a
// pointer to the array, which therefore has to have static lifetime.
template <std::size_t N>
constexpr settings::EnumTable TableOf(const EnumEntry (&entries)[N], std::int64_t label) {
    return {nullptr, label, static_cast<std::uint32_t>(N), 0, entries};
}

// Tells the rows made from inserted tabs apart from a tab entry's own row. EntriesOfRows relies on
// this to avoid storing an inserted tab as an entry.
bool IsTabRowKind(std::uint8_t kind) {
    return kind == rules::print_type::kTabBefore || kind == rules::print_type::kTabAfter;
}

PpsRow InsertedTabRow(const PageException& owner, const settings::PageSetting& tab, int position) {
    PpsRow row;
    // Assigns through the base, so only the PageSetting part is replaced. The owner's pages and
    // the row kind are set afterwards and stand whatever the tab carried.
    static_cast<settings::PageSetting&>(row.entry) = tab;
    // The owner's pages are half of the key by which FindInsertedTabRow links this row back to its
    // tab entry.
    row.entry.pages = owner.pages;
    row.entry.kind =
        owner.tab.flag == rules::kInsertBefore ? rules::print_type::kTabBefore : rules::print_type::kTabAfter;
    row.entry.tabs.clear();
    row.subIndex = position;
    return row;
}

PpsRow OwnRow(const PageException& entry) { return {entry, 0, entry.tab.kind == rules::kPrintOnBody}; }

// Rows have no pointer to their owner, so the match is on position and first page, and the first
// hit wins. An inserted row whose first page no longer equals that of its tab entry is not found,
// and its tab is then dropped.
const PpsRow* FindInsertedTabRow(const std::vector<const PpsRow*>& rows, std::uint16_t firstPage, int position) {
    for (const PpsRow* row : rows) {
        if (row != nullptr && IsTabRowKind(row->entry.kind) && row->subIndex == position &&
            rules::FirstPage(row->entry) == firstPage)
            return row;
    }
    return nullptr;
}

// The inserted tabs take their finishing from their rows; those without a
// row are dropped and the others renumbered.
void TakeInsertedTabsFromRows(PageException& entry, const std::vector<const PpsRow*>& rows) {
    std::vector<settings::PageSetting> kept;
    const std::uint16_t firstPage = rules::FirstPage(entry);
    for (std::size_t j = 0; j < entry.tabs.size(); ++j) {
        // The lookup uses the old index j, while the kept tabs are renumbered below. With tabs 0,
        // 1 and 2 and the row of tab 1 deleted, tabs 0 and 2 are found and get the numbers 0 and
        // 1.
        const PpsRow* row = FindInsertedTabRow(rows, firstPage, static_cast<int>(j));
        if (row == nullptr) continue;
        // Starts from the stored tab, so everything except the three finishing values and the
        // number survives unchanged.
        settings::PageSetting tab = entry.tabs[j];
        tab.punch = row->entry.punch;
        tab.staple = row->entry.staple;
        tab.setEnd = row->entry.setEnd;
        // Must be read before the push, when the size still equals the index this tab is about to
        // get.
        tab.extra = static_cast<std::uint16_t>(kept.size());
        kept.push_back(std::move(tab));
    }
    entry.tabs = std::move(kept);
    // Without any tab left, the insertion settings are reset as well, so the entry does not keep
    // an insertion mode with nothing to insert.
    if (entry.tabs.empty()) {
        entry.tab.kind = 0;
        entry.tab.flag = 0;
    }
}

}  // namespace

const settings::EnumTable kPpsPrintTypeTable = TableOf(kPrintTypes, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPRINTTYPE);
const settings::EnumTable kPpsTrayTable = TableOf(kTrays, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSSOURCE);
const settings::EnumTable kPpsPunchTable = TableOf(kPunches, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPUNCH);
const settings::EnumTable kPpsStapleTable = TableOf(kStaples, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSSTAPLE);

const std::array<PpsColumnSpec, kPpsColumnCount> kPpsColumns{{
    {PpsColumn::Type, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPRINTTYPE, PpsCellKind::Choice},
    {PpsColumn::Pages, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PAGES, PpsCellKind::Text},
    {PpsColumn::Tray, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSSOURCE, PpsCellKind::Choice},
    {PpsColumn::PaperName, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PAPERNAME, PpsCellKind::Choice},
    {PpsColumn::Sheets, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSMULTIPLEINSERTIONS, PpsCellKind::Text},
    {PpsColumn::Punch, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSPUNCH, PpsCellKind::Choice},
    {PpsColumn::Staple, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSSTAPLE, PpsCellKind::Choice},
    {PpsColumn::FinishStapling, text::L10N_TRAYSPPS_LIST_PPSTRAYS_PPSFINISHSTAPLING, PpsCellKind::Check},
}};

// The list order mirrors the insertion side. A tab entry with two tabs inserted before it gives
// tab 0, tab 1, own row; inserted after, it gives own row, tab 0, tab 1.
std::vector<PpsRow> RowsOfEntries(const settings::PageExceptionList& entries) {
    std::vector<PpsRow> rows;
    for (const PageException& entry : entries.entries) {
        if (!settings::IsTabKind(entry.kind)) {
            rows.push_back({entry, 0, false});
            continue;
        }
        const std::uint8_t insertion = entry.tab.flag;
        // Together with the matching test after the loop, this adds the own row exactly once,
        // whatever the flag is.
        if (insertion != rules::kInsertBefore) rows.push_back(OwnRow(entry));
        if (insertion != rules::kInsertOff) {
            for (std::size_t j = 0; j < entry.tabs.size(); ++j)
                rows.push_back(InsertedTabRow(entry, entry.tabs[j], static_cast<int>(j)));
        }
        if (insertion == rules::kInsertBefore) rows.push_back(OwnRow(entry));
    }
    return rows;
}

// Entries come out in the order of their own rows. Inserted rows alone produce nothing, so
// removing a tab entry's own row removes its inserted tabs too.
settings::PageExceptionList EntriesOfRows(const std::vector<const PpsRow*>& rows) {
    settings::PageExceptionList list;
    for (const PpsRow* row : rows) {
        // Null stands for a row without data, such as the new-entry row.
        if (row == nullptr || IsTabRowKind(row->entry.kind)) continue;
        // Works on a copy, because dropping and renumbering tabs must not change the entry still
        // held by the row.
        PageException entry = row->entry;
        if (entry.kind == rules::print_type::kTab && !entry.tabs.empty()) TakeInsertedTabsFromRows(entry, rows);
        list.entries.push_back(std::move(entry));
    }
    return list;
}

// Adds to the list without clearing it. Each selected row becomes a separate entry, so a tab entry
// selected with its inserted rows gives several.
void AppendSelectedEntries(const std::vector<const PpsRow*>& selected, settings::PageExceptionList& out) {
    for (const PpsRow* row : selected) {
        if (row == nullptr) continue;
        PageException copy = row->entry;
        // The before and after kinds exist to mark rows; outside the list an inserted tab is
        // passed on as a plain tab.
        if (settings::IsTabKind(copy.kind)) copy.kind = rules::print_type::kTab;
        out.entries.push_back(std::move(copy));
    }
}

// The result has one flag per row, and null rows stay false, so its indices can be used directly
// as row indices.
std::vector<bool> RowsMatchingEntries(const std::vector<const PpsRow*>& rows,
                                      const settings::PageExceptionList& entries) {
    std::vector<bool> matched(rows.size(), false);
    // A working copy from which matched entries are removed, so an entry marks at most one row.
    // With two equal rows and one such entry, only the first row is marked.
    std::list<PageException> left = entries.entries;
    for (std::size_t i = 0; i < rows.size() && !left.empty(); ++i) {
        if (rows[i] == nullptr) continue;
        const PageException& shown = rows[i]->entry;
        const auto same = std::find_if(left.begin(), left.end(), [&](const PageException& entry) {
            return !rules::Differs(entry, shown) && entry.pages.Equals(shown.pages);
        });
        if (same == left.end()) continue;
        matched[i] = true;
        left.erase(same);
    }
    return matched;
}

// Text that does not parse as a 16-bit number counts as 0, and larger values are lowered to the
// maximum.
std::uint16_t SheetCountFromText(std::string_view text) {
    std::uint16_t count = 0;
    if (!settings::ParseUInt16(text, count)) return 0;
    return std::min(count, kMaxInsertedSheetsPerEntry);
}

std::array<std::uint8_t, 122> ChapterPagesFromText(const std::string& text) {
    // The size is repeated as a literal in the return type; this stops the build if the record
    // field is resized.
    static_assert(field::ChapterPages::kSize == 122);
    settings::PageRangeList pages;
    settings::ParsePageRanges(text, &pages, kMaxChapterPages);
    std::array<std::uint8_t, 122> bytes{};
    std::uint64_t offset = 0;
    // A failed encode may have written part of the ranges, so the bytes are cleared and the field
    // is stored as all zero instead of half a list.
    if (!pages.Encode(bytes.data(), bytes.size(), offset)) bytes.fill(0);
    return bytes;
}

// The record holds only the encoded ranges, so the user sees them as formatted here, not
// necessarily as typed.
std::string ChapterPagesText(const settings::CoreData& record) {
    const auto bytes = settings::FieldBytes<field::ChapterPages>(record);
    settings::PageRangeList pages;
    std::uint64_t offset = 0;
    settings::DecodePageRangeList(bytes.data(), bytes.size(), offset, pages);
    return settings::FormatPageRanges(pages);
}

// The limit depends on the entry's kind, which must therefore be set before the pages are parsed.
void ParseRowPages(const std::string& text, PageException& entry) {
    const std::uint64_t limit = settings::IsTabKind(entry.kind) ? 1 : settings::kNoPageLimit;
    settings::ParsePageRanges(text, &entry.pages, limit);
}

// Gives -1 for a null entry and for Pages and PaperName, which have no numeric value.
int GetColumnValue(const PageException* entry, PpsColumn column) {
    if (entry == nullptr) return -1;
    switch (column) {
    case PpsColumn::Type: return entry->kind;
    case PpsColumn::Tray: return entry->tray;
    case PpsColumn::Sheets: return entry->insertCount;
    case PpsColumn::Punch: return entry->punch;
    case PpsColumn::Staple: return entry->staple;
    case PpsColumn::FinishStapling: return entry->setEnd;
    default: return -1;
    }
}

// Gives -1 for Pages, PaperName and Sheets, whose cells have no fixed texts.
std::int64_t ValueTextRow(PpsColumn column, int value) {
    const settings::EnumTable* table = nullptr;
    switch (column) {
    case PpsColumn::Type: table = &kPpsPrintTypeTable; break;
    case PpsColumn::Tray: table = &kPpsTrayTable; break;
    case PpsColumn::Punch: table = &kPpsPunchTable; break;
    case PpsColumn::Staple: table = &kPpsStapleTable; break;
    case PpsColumn::FinishStapling:
        return value != 0 ? text::L10N_OPT_PPSFINISHSTAPLING_ON : text::L10N_OPT_PPSFINISHSTAPLING_OFF;
    default: return -1;
    }
    // Each table's first value is also its fallback text.
    const bool known = value >= 0 && static_cast<std::uint32_t>(value) < table->valueCount;
    // For example, punch value 9 lies outside the six-row table and shows the text of row 0.
    return table->entries[known ? value : 0].textId;
}

std::int64_t TabTrayTextRow(const PageException& entry, const settings::CoreData& record) {
    // A tab printed on body uses its own tray. Unlike ValueTextRow, an unknown tray gives -1 here
    // and not the first text.
    if (entry.tab.kind == rules::kPrintOnBody)
        return entry.tray < kPpsTrayTable.valueCount ? kPpsTrayTable.entries[entry.tray].textId : -1;
    const settings::EnumTable* table = nullptr;
    std::uint8_t tray = 0;
    // Otherwise the tray belongs to the tab set and is read from the record, so the text follows
    // the document's settings and not the entry's tray.
    if (entry.tab.tabSet == 0) {
        table = &settings::kTab1TrayValues;
        tray = settings::Get<field::Tab1Tray>(record);
    } else if (entry.tab.tabSet == 1) {
        table = &settings::kTab2TrayValues;
        tray = settings::Get<field::Tab2Tray>(record);
    } else {
        return -1;
    }
    return table->entries[tray < table->valueCount ? tray : 0].textId;
}

// Tests that lock the whole row come first, then those for the single column. A tab entry's own
// row printed on body keeps Pages and Tray editable but not Type or Sheets.
bool IsCellEditable(const PageException& entry, PpsColumn column, const rules::PageEntryRules& rules) {
    namespace type = rules::print_type;
    const settings::CoreData& record = rules.Record();
    const bool tab = settings::IsTabKind(entry.kind);
    // Tab rows can be edited only while the record has no layout and an N-up count of 0; other
    // rows ignore this.
    const bool singleImage =
        settings::Get<field::Layout>(record) == values::Layout::kNone && settings::Get<field::NUpCount>(record) == 0;
    if (rules.SheetInsertionMode() == 2 || (tab && !singleImage)) return false;
    switch (column) {
    case PpsColumn::Type:
    case PpsColumn::Sheets: return !tab;
    case PpsColumn::Tray: return !tab || entry.tab.kind == rules::kPrintOnBody;
    // An inserted tab's pages are a copy of its owner's, so they are edited on the owner's row.
    case PpsColumn::Pages: return entry.kind != type::kBlankBeforeFirstPage && !IsTabRowKind(entry.kind);
    default: return true;
    }
}

}  // namespace kestrum
