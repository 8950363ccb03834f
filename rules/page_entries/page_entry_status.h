// The status of each row of the page-settings page's list: whether the job
// receives the row as shown, shown as the row's colour.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/page_entries/page_entry_conflicts.h"
#include "rules/page_entries/page_entry_rules.h"

namespace rules {

enum class RowStatus : int {
    Applies = 0,       // the job receives the row as shown
    LosesPages = 1,    // the edited entry takes part of its pages
    NoPages = 2,       // a row without pages (any type but 1)
    Disappears = 3,    // the edited entry takes all of its pages
    CannotApply = 4,   // page settings or tab insertion not possible now, or no entry
    DoesNotFit = 5,    // beyond what the settings field holds
    TooManyTexts = 6,  // the list needs more than 100 page texts
};

// The row colour of a status: the system window colour, or a colour of its own.
struct RowStatusColor {
    bool windowColor = false;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr std::array<RowStatusColor, 7> kRowStatusColors{{
    {true, 0, 0, 0},
    {false, 255, 128, 0},
    {false, 255, 128, 0},
    {false, 255, 0, 0},
    {false, 255, 0, 0},
    {false, 255, 0, 0},
    {false, 255, 0, 0},
}};
static_assert(kRowStatusColors.size() == static_cast<std::size_t>(RowStatus::TooManyTexts) + 1);

inline constexpr unsigned kMaxPageTexts = 100;
inline constexpr std::size_t kPageTextLength = 20;

// The status of every row. With an edited entry of row `row`, that entry
// (reconciled for its pages first) takes its pages from the others.
std::vector<RowStatus> RowStatuses(const EntryRows& rows, int row, settings::PageException* edited,
                                   const PageEntryRules& rules, const settings::PageExceptionList& stored);

// How many page texts of at most 20 characters the list's entries need,
// counting no further than `stopAfter`.
unsigned CountPageTexts(const settings::PageExceptionList& list, unsigned stopAfter);

}  // namespace rules
