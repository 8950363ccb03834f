// Opening and closing one change of a settings record, for the change entry
// points, the apply wrappers and the group changes.
//
// A change that fails partway (std::bad_alloc, or std::length_error from a
// list's maximum) leaves no half-applied cascade behind: the record is put
// back from the tracker's before-copy and the caller's list is cut back to
// its length at entry before the exception goes on.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/field_ref.h"
#include "rules/engine/setter_frame.h"
#include "settings/record/core_data.h"
#include "settings/record/installable_options.h"

namespace rules {

// Runs `body`(tracker) in a change of `record`; with no caller's list the
// changes are collected in a list of the change's own and dropped.
template <class Body>
void RunChange(settings::CoreData& record, ChangedFieldList* changes, const settings::InstallableOptions* installed,
               Body&& body) {
    std::optional<ChangedFieldList> ownChanges;
    ChangedFieldList& list = changes != nullptr ? *changes : ownChanges.emplace();
    const std::size_t lengthAtEntry = list.Size();
    ChangeTracker tracker(list, installed, record);
    try {
        std::forward<Body>(body)(tracker);
    } catch (...) {
        record = tracker.Before();
        list.TruncateTo(lengthAtEntry);
        throw;
    }
}

// Stores the value a change was opened for and marks its field in progress
// for the whole change: the first entry of the in-progress list names the
// root of the change, and no guarded rule of the change sets it back.
template <class F>
void OpenRoot(settings::CoreData& record, SetterValue<F> value, ChangeTracker& tracker) {
    tracker.WillWrite(F::kIndex);
    StoreValue<F>(record, value);
    tracker.InProgress().Append(FieldRef::Of<F>(record));
}

}  // namespace rules
