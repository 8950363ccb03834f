// How the tab insertion page and the page-settings page mirror each other's
// row selection: each answers copies of the entries of its selected rows,
// and whether its user changed the selection since it was last asked.
#pragma once

#include "settings/lists/pages/page_exception.h"

namespace rules {

class PageEntrySelection {
public:
    virtual ~PageEntrySelection() = default;

    // Appends a copy per selected row: the tab insertion page gives a sheet
    // row as the sheet with its entry's pages, kind 6 before the page and 7
    // after it; the page-settings page gives its tab rows the kind 5.
    // Answers the selection-changed flag and clears it.
    virtual bool GetSelectedEntries(settings::PageExceptionList& out) = 0;
};

}  // namespace rules
