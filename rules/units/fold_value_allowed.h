// Whether a Fold value may be set with the installed units: the test that
// the Fold entry point and the fold group change both make before they
// store a fold.
#pragma once

#include <cstdint>

#include "rules/engine/option_value.h"
#include "settings/record/installable_options.h"

namespace rules {

// False for an unset value, even without installed units; true without
// them; otherwise None always, the single-sheet folds with the multi-folder,
// the multi-sheet folds with the saddle stitcher or the saddle unit, and a
// value past the table with any of the three.
bool FoldValueAllowed(const OptionValue<std::uint8_t>& fold, const settings::InstallableOptions* installed) noexcept;

}  // namespace rules
