// The context of one change of a settings record: the record, the fields
// whose setters are running (the in-progress list, whose first entry is the
// field the change began with), the caller's list of changed fields, a copy
// of the record from before the change and the installed units (none: no
// unit limits apply).
#pragma once

#include <optional>

#include "rules/engine/changed_field_list.h"
#include "rules/engine/field_ref.h"
#include "rules/engine/record_copy.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"

namespace settings {

class ChangeTracker {
public:
    // Takes the before-copy of the record; throws std::bad_alloc when it
    // cannot be made.
    ChangeTracker(ChangedFieldList& changes, const InstallableOptions* installed, CoreData& record);

    // The tracker of a trial on `scratch`: it guards in the scratch copy every
    // field that is in progress in `parent` (each once, in record order),
    // shares the parent's installed units and before-copy (the parent
    // outlives the trial) and collects its changes in `changes`, which the trial
    // gives empty.
    static ChangeTracker OpenNested(const ChangeTracker& parent, CoreData& scratch, ChangedFieldList& changes);

    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;

    CoreData& Record() const noexcept { return *record_; }
    ChangedFieldList& InProgress() noexcept { return inProgress_; }
    const ChangedFieldList& InProgress() const noexcept { return inProgress_; }
    ChangedFieldList& Changes() const noexcept { return *changes_; }
    const CoreData& Before() const noexcept { return *before_; }
    const InstallableOptions* Installed() const noexcept { return installed_; }

    template <class F>
    bool IsInProgress() const noexcept {
        return inProgress_.Contains(FieldRef::Of<F>(*record_));
    }

    // Whether `F` is the field the change began with.
    template <class F>
    bool IsRoot() const noexcept {
        return !inProgress_.Empty() && inProgress_.Front() == FieldRef::Of<F>(*record_);
    }

    // The value `F` had when the change began when `F` is the field the
    // change began with; `newValue` otherwise, so that rules on the passage
    // from the old value to the new one fire only at the root of a change.
    template <NumberField F>
    typename F::Value RootStartValue(typename F::Value newValue) const noexcept {
        return IsRoot<F>() ? Get<F>(Before()) : newValue;
    }

private:
    ChangeTracker(const ChangeTracker& parent, CoreData& scratch, ChangedFieldList& changes);

    CoreData* record_;
    ChangedFieldList inProgress_;
    ChangedFieldList* changes_;
    // A nested tracker has no copy of its own: its before-copy is its parent's.
    std::optional<RecordCopy> ownBefore_;
    const CoreData* before_;
    const InstallableOptions* installed_;
};

// Appends to `target` the reference into `targetRecord` of every field of
// `sourceRecord` that `source` holds, once each and in record order. The two
// lists may be the same.
void RemapFieldReferences(const CoreData& sourceRecord, const ChangedFieldList& source, const CoreData& targetRecord,
                          ChangedFieldList& target);

bool PaperSizeInProgress(const CoreData& record, const ChangeTracker& tracker) noexcept;
bool BindingOrFeedDirInProgress(const CoreData& record, const ChangeTracker& tracker) noexcept;

}  // namespace settings
