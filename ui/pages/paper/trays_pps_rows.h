// What the page-settings page shows of the page-specific list, without the
// toolkit: the value tables of its columns, the rows a list of entries
// makes (one per entry, one per inserted tab of a tab entry) and the list
// the rows give back, the cells' texts and editable states, the selection
// taken over from the tab insertion page, and the parsing of what the user
// types for the number of sheets and the chapter start pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/page_entries/page_entry_rules.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data.h"
#include "settings/record/enum_table.h"

namespace kestrum {

// The value tables of the list's choice columns; a value past a table
// shows the table's fallback text.
extern const settings::EnumTable kPpsPrintTypeTable;
extern const settings::EnumTable kPpsTrayTable;
extern const settings::EnumTable kPpsPunchTable;
extern const settings::EnumTable kPpsStapleTable;

// The list's columns after its first, fixed one, in the order they are
// created.
enum class PpsColumn : int { Type, Pages, Tray, PaperName, Sheets, Punch, Staple, FinishStapling };
inline constexpr std::size_t kPpsColumnCount = 8;

enum class PpsCellKind { Text, Choice, Check };

struct PpsColumnSpec {
    PpsColumn column;
    std::int64_t headerRow;
    PpsCellKind kind;
};
extern const std::array<PpsColumnSpec, kPpsColumnCount> kPpsColumns;

// One row of the list: a copy of its entry and, for an inserted tab (types
// 6 and 7), the tab's position within its entry.
struct PpsRow {
    settings::PageException entry;
    int subIndex = 0;
    // A tab entry whose page is printed on body paper shows only its
    // inserted tabs.
    bool hidden = false;

    friend bool operator==(const PpsRow&, const PpsRow&) = default;
};

// The rows of the entries in list order: a tab entry with tabs inserted
// before its page lists them first, with tabs after it last.
std::vector<PpsRow> RowsOfEntries(const settings::PageExceptionList& entries);

// The list the rows stand for: every row but the inserted-tab rows, whose
// punch, staple and finish stapling go back to the inserted tabs they show;
// an inserted tab without its row was deleted.
settings::PageExceptionList EntriesOfRows(const std::vector<const PpsRow*>& rows);

// Copies of the selected rows' entries for the tab insertion page: a tab
// row, whichever of the three, answers as a tab entry.
void AppendSelectedEntries(const std::vector<const PpsRow*>& selected, settings::PageExceptionList& out);

// Which rows the tab insertion page's selected entries name: a row is
// taken when an entry not yet used equals it in its values and pages.
std::vector<bool> RowsMatchingEntries(const std::vector<const PpsRow*>& rows,
                                      const settings::PageExceptionList& entries);

// The number of sheets the user typed: empty text is none, larger numbers
// saturate, and more than 40 sheets are 40.
inline constexpr std::uint16_t kMaxInsertedSheetsPerEntry = 40;
std::uint16_t SheetCountFromText(std::string_view text);

// The chapter start pages the user typed, keeping the last 30 pages, in
// the field's 122-byte form; and the field's pages as text.
inline constexpr std::uint64_t kMaxChapterPages = 30;
std::array<std::uint8_t, 122> ChapterPagesFromText(const std::string& text);
std::string ChapterPagesText(const settings::CoreData& record);

// A row's pages as the user typed them: a tab row keeps only its last page.
void ParseRowPages(const std::string& text, settings::PageException& entry);

// The entry's value in a column (type, tray, sheets, punch, staple, finish
// stapling); -1 for another column or no entry.
int GetColumnValue(const settings::PageException* entry, PpsColumn column);

// The text row a cell shows for a value of a choice column, the table's
// fallback for a value past it.
std::int64_t ValueTextRow(PpsColumn column, int value);

// The text row of a tab row's tray: with its page on body paper the entry's
// own tray (none for a value past the trays), else the tray of its tab
// set; -1 for none.
std::int64_t TabTrayTextRow(const settings::PageException& entry, const settings::CoreData& record);

// Whether a cell of the row can be edited, given the rules of the document.
bool IsCellEditable(const settings::PageException& entry, PpsColumn column, const rules::PageEntryRules& rules);

}  // namespace kestrum
