/*
 * Judges entry rows in three passes over one shared vector of row states. The first looks at each
 * row by itself and against the edited entry, the second gives up rows from the back until the
 * settings field holds the rest, and the third decodes the fitted record and counts its page
 * texts. The order matters: the later passes change just the rows that still reach the job, and
 * the third needs the record that the second filled.
 */
#include "rules/page_entries/page_entry_status.h"

#include <list>

#include "settings/lists/finishing_predicates.h"
#include "settings/lists/pages/page_exception_loading.h"
#include "settings/lists/pages/page_range_text.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"

using settings::CoreData;
using settings::PageException;
using settings::PageExceptionList;

namespace rules {

namespace {

// The entry pointer borrows from the caller's rows or the edited entry and is null for a row
// without one. Such a row is CannotApply, so asking Reaches first keeps the null from being
// dereferenced.
struct RowState {
    RowStatus status = RowStatus::Applies;
    const PageException* entry = nullptr;
    settings::PageRangeList keptPages;

    bool Reaches() const { return status == RowStatus::Applies || status == RowStatus::LosesPages; }
};

bool InsertionsOnly(const CoreData& record) {
    const std::uint8_t layout = settings::Get<settings::field::Layout>(record);
    return layout == settings::values::Layout::kAdhBinding || layout == settings::values::Layout::kBooklet;
}

// Later checks overrule earlier ones: a row that would merely lose pages still ends as CannotApply
// when page settings are not possible.
RowStatus OtherRowStatus(RowState& state, const PageException* edited, const PageEntryRules& rules,
                         const PageExceptionList& stored) {
    const PageException& entry = *state.entry;
    RowStatus status = RowStatus::Applies;
    state.keptPages = entry.pages;
    if (edited != nullptr) {
        settings::PageRangeList rest;
        if (!EntriesCompatible(*edited, entry, &rest, stored)) {
            status = rest.Empty() ? RowStatus::Disappears : RowStatus::LosesPages;
            state.keptPages = rest;
        }
    }
    // Asked only while the status is Applies, so a row emptied by the edited entry stays
    // Disappears instead of turning into NoPages.
    if (status == RowStatus::Applies && entry.kind != print_type::kBlankBeforeFirstPage && entry.pages.Empty())
        status = RowStatus::NoPages;
    if (!settings::TabInsertionPossible(rules.Record()) && settings::IsTabKind(entry.kind))
        status = RowStatus::CannotApply;
    const bool settingsPossible = settings::PageSettingsPossible(rules.Record()) && rules.SheetInsertionMode() != 2;
    if (!settingsPossible || (InsertionsOnly(rules.Record()) && !IsInsertionType(entry.kind)))
        return RowStatus::CannotApply;
    return status;
}

// The copies carry the kept pages, not the row's own, so the size test sees what is left after the
// edited entry took its share.
PageExceptionList ReachingEntries(const std::vector<RowState>& states) {
    PageExceptionList list;
    for (const RowState& state : states) {
        if (!state.Reaches() || state.entry->kind == print_type::kTabBefore ||
            state.entry->kind == print_type::kTabAfter)
            continue;
        PageException entry = *state.entry;
        entry.pages = state.keptPages;
        list.entries.push_back(std::move(entry));
    }
    return list;
}

// Marks the last reaching row as not fitting until the rest fits; answers
// the record with the list that fits.
CoreData FitIntoField(std::vector<RowState>& states, const CoreData& record) {
    CoreData copy = record;
    // A view into the copy, so the Encode that succeeds has also filled the record returned below.
    // The loop relies on Encode accepting an empty list, reached once no row is left to give up.
    const auto field = settings::FieldBytes<settings::field::PageSpecificTrays>(copy);
    while (!ReachingEntries(states).Encode(field.data(), field.size())) {
        for (auto state = states.rbegin(); state != states.rend(); ++state) {
            if (!state->Reaches()) continue;
            state->status = RowStatus::DoesNotFit;
            break;
        }
    }
    return copy;
}

// Passes over the ranges, each taking every range whose text still fits
// into one page text.
unsigned PageTextsOf(const PageException& entry) {
    if (entry.pages.Empty()) return 1;
    std::list<settings::PageRange> remaining = entry.pages.ranges;
    // Parts of 9, 9, 5 and 1 characters need two texts: the first pass takes 9 + 1 + 9 = 19, the
    // second 5 + 1 + 1 = 7. One range must fit into 20 characters by itself, or the outer loop
    // would not end.
    if (remaining.size() > 1) remaining.sort(settings::PageRangePrecedes);
    unsigned texts = 0;
    while (!remaining.empty()) {
        std::size_t length = 0;
        for (auto range = remaining.begin(); range != remaining.end();) {
            const std::size_t part = settings::FormatPageRange(*range).size();
            const std::size_t joined = length == 0 ? part : length + 1 + part;
            if (joined > kPageTextLength) {
                ++range;
                continue;
            }
            length = joined;
            range = remaining.erase(range);
        }
        ++texts;
    }
    return texts;
}

}  // namespace

unsigned CountPageTexts(const PageExceptionList& list, unsigned stopAfter) {
    unsigned count = 0;
    for (const PageException& entry : list.entries) {
        count += PageTextsOf(entry);
        if (count >= stopAfter) return stopAfter;
    }
    return count;
}

std::vector<RowStatus> RowStatuses(const EntryRows& rows, int row, PageException* edited, const PageEntryRules& rules,
                                   const PageExceptionList& stored) {
    // With a row index outside the list the edited entry is ignored: it is not reconciled, and the
    // rows are judged without it.
    const bool editCounts = edited != nullptr && row >= 0 && static_cast<std::size_t>(row) < rows.size();
    if (editCounts) rules.ReconcileEntry(*edited, EntryAttribute::Pages);
    std::vector<RowState> states(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RowState& state = states[i];
        if (editCounts && static_cast<int>(i) == row) {
            state.entry = edited;
            state.keptPages = edited->pages;
            const bool noPages = edited->kind != print_type::kBlankBeforeFirstPage && edited->pages.Empty();
            state.status = noPages ? RowStatus::NoPages : RowStatus::Applies;
        } else if (rows[i]) {
            state.entry = &*rows[i];
            state.status = OtherRowStatus(state, editCounts ? edited : nullptr, rules, stored);
        } else {
            state.status = RowStatus::CannotApply;
        }
    }
    const CoreData fitted = FitIntoField(states, rules.Record());
    PageExceptionList jobForm;
    settings::LoadPageExceptions(fitted, jobForm, settings::kJobFormPages);
    // Asking for 101 lets the count pass the limit of 100 and then stop. No single row is blamed:
    // each one that still reaches gets the status.
    if (!ReachingEntries(states).entries.empty() && CountPageTexts(jobForm, kMaxPageTexts + 1) > kMaxPageTexts) {
        for (RowState& state : states)
            if (state.Reaches()) state.status = RowStatus::TooManyTexts;
    }
    std::vector<RowStatus> statuses;
    for (const RowState& state : states) statuses.push_back(state.status);
    return statuses;
}

}  // namespace rules
