// Applies an authentication change that comes from a device answer to one
// record, as one change with its own tracker.
#pragma once

#include "rules/engine/changed_field_list.h"
#include "settings/lists/authentication/authentication_change.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Every present part is stored and marked in progress first, in the order
// relay block, screen id, UserAuthentication, UserAuthenticationPublic,
// AccountTrack, so that the rules of one part never overwrite another; then
// each part's setter runs in the same order. `changes` may be null. A change
// that fails partway leaves the record and the list as they were.
void ApplyAuthenticationChange(settings::CoreData& record, const settings::AuthenticationChange& change,
                               ChangedFieldList* changes, const settings::InstallableOptions* installed);

}  // namespace rules
