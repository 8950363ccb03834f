// The user-interface constraints of the live settings: every rule set,
// applied in a fixed order to the record, the installed units and the
// device's authentication capability. The rules only write constraint
// entries; they never change a setting.
#pragma once

#include <cstdint>

#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

// Adds the entries of all rules to the four lists without emptying them
// first, so that entries put there before (the read-only fields) stay in
// force. `capability` null means none is given: the rules that read it add
// nothing. `capabilityKept` is 1 while the capability is kept in the
// printer's configuration.
void BuildConstraintSets(UiConstraints& constraints, const settings::CoreData& record,
                         const settings::InstallableOptions& installed,
                         const settings::DeviceAuthCapability* capability, std::uint8_t capabilityKept);

// The same, each rule written straight into the lists through their
// setters. BuildConstraintSets works so when the lists already hold
// entries; into empty lists it works the rules out field by field first,
// which leaves the same entries in the same order, and keeps the entries
// of the shown/hidden pair for the next build while the installed units
// and the fields those rules read stay as they are.
void BuildConstraintSetsEntryByEntry(UiConstraints& constraints, const settings::CoreData& record,
                                     const settings::InstallableOptions& installed,
                                     const settings::DeviceAuthCapability* capability, std::uint8_t capabilityKept);

}  // namespace kestrum
