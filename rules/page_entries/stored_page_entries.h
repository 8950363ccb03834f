// The record's page-specific list as both entry pages read and store it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data.h"

namespace rules {

// Appends the record's entries, with the tab-image-shift reduction when
// TabImageShift is True (tab entries printed on body paper dropped, the
// others without insertions, tab numbers and texts).
void DecodeStoredPageExceptions(const settings::CoreData& record, settings::PageExceptionList& list);

// What the tab-image-shift reduction takes from a tab entry it keeps: the
// insertion, the tab number, the text and the further sheets.
struct ShiftedTabParts {
    std::uint8_t flag = 0;
    std::uint8_t number = 0;
    std::string text;
    std::vector<settings::PageSetting> tabs;
};

ShiftedTabParts ShiftedPartsOf(const settings::PageException& stored);
// Whether the entry holds none of the parts the reduction takes.
bool InReducedForm(const settings::PageException& entry);
// Gives the parts back and leaves everything else of the entry as it is.
void GiveShiftedPartsBack(const ShiftedTabParts& parts, settings::PageException& entry);

// The parts the reduction took from the tab entries that
// DecodeStoredPageExceptions keeps, in their order in its list. Empty while
// TabImageShift is not True.
std::vector<ShiftedTabParts> StoredShiftedTabParts(const settings::CoreData& record);

// Puts each tab entry that the reduction dropped back at its stored place,
// unless a tab entry of the list has taken its pages meanwhile: the one the
// user can see is the one kept. Nothing happens while TabImageShift is not
// True.
void ReturnDroppedTabEntries(const settings::CoreData& record, settings::PageExceptionList& list);

// Gives a list derived from DecodeStoredPageExceptions, whose entries carry
// no trace of where they were read, back what the tab-image-shift reduction
// left out, so that a store keeps what the change did not touch: a tab entry
// still in its reduced form gets the shifted parts of the stored entry of
// the same kind and pages (its tab set and everything else stay as the list
// has them), and the dropped tab entries return. Nothing happens while
// TabImageShift is not True.
void RestoreShiftedTabEntries(const settings::CoreData& record, settings::PageExceptionList& list);

// The field's image of the longest leading part of the list that fits, so
// that what is stored always decodes with a count that matches its entries.
// `stored` answers how many entries that is.
std::vector<std::uint8_t> EncodeFittingPageExceptions(const settings::PageExceptionList& list,
                                                      std::size_t* stored = nullptr);

}  // namespace rules
