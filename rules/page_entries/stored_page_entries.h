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

// The field's image of the longest leading part of the list that fits, so
// that what is stored always decodes with a count that matches its entries.
// `stored` answers how many entries that is.
std::vector<std::uint8_t> EncodeFittingPageExceptions(const PageExceptionList& list, std::size_t* stored = nullptr);

}  // namespace settings
