// Mapping the tab entries onto a new list of section pages: entries on a
// page that stays keep it, the others move to the nearest new page with
// their settings, new pages get new entries and surplus entries go.
#pragma once

#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_range_list.h"

namespace rules {

// `entries` holds tab entries of one page each; afterwards it holds one
// entry per page of `pages`, sorted.
void ApplySections(settings::PageExceptionList& entries, const settings::PageRangeList& pages);

}  // namespace rules
