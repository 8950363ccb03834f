// Bringing every stored entry of the page-specific list in line with the
// document after a document setting or an installed unit changed.
#pragma once

#include "rules/page_entries/page_entry_paper.h"
#include "rules/page_entries/page_entry_rules.h"
#include "settings/lists/pages/page_exception.h"

namespace rules {

// Fills `entries` from the record and aligns them with the document and the
// units; answers whether any entry changed, when the caller stores them.
// Paper names are checked only against a known catalogue: with none (the
// device never answered) every stored name stays.
bool ReconcileAllEntries(const PageEntryRules& rules, const PaperNameSet* knownPapers,
                         settings::PageExceptionList& entries);

}  // namespace rules
