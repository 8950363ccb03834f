// The Fold test is the option's installation test, so that the entry
// point, the reset of unavailable options and the record comparison agree.
#include "rules/units/fold_value_allowed.h"

#include "rules/units/unit_requirements.h"

namespace rules {

bool FoldValueAllowed(const OptionValue<std::uint8_t>& fold, const settings::InstallableOptions* installed) noexcept {
    return FoldChoiceAllowed(fold, installed);
}

}  // namespace rules
