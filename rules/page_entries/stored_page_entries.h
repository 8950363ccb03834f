// The record's page-specific list as both entry pages read and store it.
#pragma once

#include <cstdint>
#include <vector>

#include "settings/lists/page_exception.h"
#include "settings/record/core_data.h"

namespace settings {

// Appends the record's entries, with the tab-image-shift reduction when
// TabImageShift is True (tab entries printed on body paper dropped, the
// others without insertions, tab numbers and texts).
void DecodeStoredPageExceptions(const CoreData& record, PageExceptionList& list);

// Gives a list derived from DecodeStoredPageExceptions back what the
// tab-image-shift reduction left out, so that a store keeps what the change
// did not touch: a tab entry still in its reduced form gets the tab flag,
// number, text and further sheets of the stored entry of the same kind and
// pages, and each dropped tab entry returns at its stored place. Nothing
// happens while TabImageShift is not True.
void RestoreShiftedTabEntries(const CoreData& record, PageExceptionList& list);

// The field's image of the longest leading part of the list that fits, so
// that what is stored always decodes with a count that matches its entries.
// `stored` answers how many entries that is.
std::vector<std::uint8_t> EncodeFittingPageExceptions(const PageExceptionList& list, std::size_t* stored = nullptr);

}  // namespace settings
