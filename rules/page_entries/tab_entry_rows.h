// The rows of the tab list: per tab entry its sheets inserted before the
// page, the page row, then its sheets inserted after it; and the small
// operations on one tab entry that the tab insertion page uses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "settings/lists/pages/page_exception.h"

namespace rules {

// The insertion modes of a tab entry's own tab, and its page modes.
inline constexpr std::uint8_t kInsertOff = 0;
inline constexpr std::uint8_t kInsertBefore = 1;
inline constexpr std::uint8_t kInsertAfter = 2;
inline constexpr std::uint8_t kPrintOnTab = 0;
inline constexpr std::uint8_t kPrintOnBody = 1;

inline constexpr unsigned kMaxInsertedSheets = 100;

// One row: the entry that owns it and, for a sheet row, the sheet it shows.
struct TabRow {
    settings::PageException* entry = nullptr;
    settings::PageSetting* sheet = nullptr;

    bool Exists() const noexcept { return entry != nullptr; }
    bool IsPageRow() const noexcept { return entry != nullptr && sheet == nullptr; }
    // The row's own item: the entry for a page row, the sheet for a sheet row.
    settings::PageSetting* Item() const noexcept { return sheet != nullptr ? sheet : entry; }
    settings::TabDescriptor* Tab() const noexcept { return Item() != nullptr ? &Item()->tab : nullptr; }
};

// True for a tab entry whose pages are exactly one range of one page.
bool IsSinglePageTabEntry(const settings::PageException& entry) noexcept;
// The single page of a tab entry; 0 when the entry is null, not a tab entry
// or not on a single page.
std::uint16_t EntryPage(const settings::PageException* entry) noexcept;
// The first page of the first range; 0 without pages.
std::uint16_t FirstPage(const settings::PageException& entry) noexcept;

// Grows or shrinks the entry's inserted sheets to `count`; a new sheet takes
// its index and the tab set of the last sheet (the entry's own for the first).
void SetSheetCount(settings::PageException* entry, unsigned count);

// Whether two entries or sheets differ in anything but their pages, their
// sheets compared the same way; callers compare pages themselves.
bool Differs(const settings::PageSetting& a, const settings::PageSetting& b) noexcept;

// The rows of one entry, in display order.
unsigned EntryRowCount(const settings::PageException& entry) noexcept;

// Visits every row in display order with its item, its owning entry and its
// index; stops when the visitor answers false and then answers true.
using TabRowVisitor = std::function<bool(settings::PageSetting& item, settings::PageException& owner, int row)>;
bool ForEachTabRow(settings::PageExceptionList& list, const TabRowVisitor& visitor);

unsigned TabRowCount(const settings::PageExceptionList& list) noexcept;
// An empty row for a negative row or one past the last.
TabRow TabRowAt(settings::PageExceptionList& list, int row);
// The page row of the single-page tab entry on `page`; -1 when there is
// none, for page 0, or when the row is not below `rowCount`.
int PageRowIndex(const settings::PageExceptionList& list, std::uint16_t page, unsigned rowCount);

}  // namespace rules
