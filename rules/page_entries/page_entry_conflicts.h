// How an edited entry of the page-settings page shares pages with the other
// entries: which entries may keep their pages beside it, and what an edit
// takes from them.
#pragma once

#include <optional>
#include <vector>

#include "rules/page_entries/page_entry_rules.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_range_list.h"

namespace rules {

// The rows of the page-settings page's list; a row may lack its entry.
using EntryRows = std::vector<std::optional<settings::PageException>>;

// The first tab entry of kind 5 whose pages equal `pages`; null for none.
const settings::PageException* FindTabEntryByPages(const settings::PageExceptionList& list,
                                                   const settings::PageRangeList& pages);

// Whether `other` keeps all its pages beside `edited`. `rest`, when given,
// receives the pages that `other` keeps. `stored` is the list as stored in
// the record, which tells whether a tab entry's page is printed on body paper.
bool EntriesCompatible(const settings::PageException& edited, const settings::PageException& other,
                       settings::PageRangeList* rest, const settings::PageExceptionList& stored);

struct ResolvedConflicts {
    int editedRow = 0;             // the edited row's index once rows before it are gone
    std::vector<int> changedRows;  // rows to redraw, by their final index
};

// After an edit of `row`: an explicit punch follows the edited one, finish
// stapling gives way to its multi punch, and every other row loses the
// pages the edit takes; a row left without pages is removed.
ResolvedConflicts ResolveConflicts(EntryRows& rows, int row, const PageEntryRules& rules,
                                   const settings::PageExceptionList& stored);

}  // namespace rules
