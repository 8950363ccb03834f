// Preparing the page exceptions of a record for display and for job output:
// filtering, ordering, expanding tab groups into their sheets, numbering
// tabs, shifting pages past inserted sheets and merging equal entries.
#pragma once

#include "settings/lists/pages/page_exception.h"
#include "settings/record/core_data.h"

namespace settings {

// How LoadPageExceptions prepares the list.
inline constexpr int kTabPreviewPages = 0;  // sheets expanded, pages shifted past them
inline constexpr int kJobFormPages = 1;     // likewise, then equal entries merged
// Any other mode expands and numbers the sheets without moving pages.

// Empties the list, then fills it from the record's PageSpecificTrays: nothing
// when per-page settings are not possible; no tab entries when tab sheets are
// not possible; only blank-sheet entries (kinds 1 and 2) under a book layout.
void LoadPageExceptions(const CoreData& record, PageExceptionList& list, int mode);

}  // namespace settings
