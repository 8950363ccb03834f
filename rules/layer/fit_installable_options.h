// Keeping the installed units a valid configuration after one unit byte has
// changed: the nearest row of the valid configurations is adopted, the units
// that need other units follow, and the settings that the new units cannot
// give are reset.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/engine/changed_field_list.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// `changed` is the unit byte the caller has just stored. Every unit byte
// that the fit changes is appended to `changedUnits` (when given) before it
// is stored; the settings that the reset changes go to `changes` (may be
// null). Returns the result of the final ResetUnavailableOptions. A failure
// partway (an exhausted list or memory) puts the record, the units and both
// lists back as they were before the exception goes on.
//
// The scan starts after the row chosen by the previous fit of the process
// and wraps; a row is taken only when the column of the changed byte
// matches it, the one with the most matching columns winning (the earlier
// one in scan order on a tie), and a row that the units match exactly ends
// the scan. A unit byte of no column (paper sources, large post inserter,
// envelope unit) takes no row: unless the units match a row exactly, their
// eleven columns are left as they are.
bool FitInstallableOptions(settings::CoreData& record, settings::InstallableOptions& installed,
                           settings::InstalledUnit changed, ChangedFieldList* changes,
                           std::vector<settings::InstalledUnit>* changedUnits = nullptr);

// The row the next fit's scan starts after: kept between fits of the
// process, starting at 0; a fit that takes no row leaves 0.
std::size_t LastChosenUnitConfiguration() noexcept;
// Back to 0, as at the start of the process, for tests.
void ResetLastChosenUnitConfiguration() noexcept;

}  // namespace rules
