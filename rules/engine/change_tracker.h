// The context of one change of a settings record: the record, the fields
// whose setters are running (the in-progress list, whose first entry is the
// field the change began with), the caller's list of changed fields, a copy
// of the record from before the change (its own, or the one of an open
// change sequence of the record) and the installed units (none: no unit
// limits apply). A trial's tracker changes the same record and saves
// what each write replaces, to put it back when the trial ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "rules/engine/change_sequence.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/field_ref.h"
#include "rules/engine/record_copy.h"
#include "rules/engine/trial_undo_log.h"
#include "settings/record/core_data.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/installable_options.h"

namespace rules {

class ChangeTracker {
public:
    // Takes the before-copy of the record; throws std::bad_alloc when it
    // cannot be made.
    ChangeTracker(ChangedFieldList& changes, const settings::InstallableOptions* installed, settings::CoreData& record);
    // Gives a copy lent by the record's change sequence back.
    ~ChangeTracker();

    // The tracker of a trial on the parent's record: it guards every field
    // that is in progress in `parent` (each once, in record order), shares
    // the parent's installed units, before-copy and undo log (the parent
    // outlives the trial) and collects its changes in `changes`, which the
    // trial gives empty.
    static ChangeTracker OpenNested(const ChangeTracker& parent, ChangedFieldList& changes);

    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;

    settings::CoreData& Record() const noexcept { return *record_; }
    ChangedFieldList& InProgress() noexcept { return inProgress_; }
    const ChangedFieldList& InProgress() const noexcept { return inProgress_; }
    ChangedFieldList& Changes() const noexcept { return *changes_; }
    const settings::CoreData& Before() const noexcept { return *before_; }
    const settings::InstallableOptions* Installed() const noexcept { return installed_; }

    bool IsTrial() const noexcept { return trialMark_.has_value(); }
    // Every write of a field of the record comes here first: a trial's
    // tracker saves the bytes the write replaces, a real change of a record
    // with a change sequence notes the field there. Throws std::bad_alloc
    // when they cannot be saved, before anything is written.
    void WillWrite(std::uint32_t field) {
        ++writes_;
        if (IsTrial()) {
            undoLog_->SaveField(*record_, *trialMark_, field);
        } else if (sequence_ != nullptr) {
            sequence_->NoteWrite(field);
        }
    }
    // How many writes this tracker was told of: while it stays the same the
    // record holds what it held. A trial's writes are counted by the trial's
    // own tracker, and put back when the trial ends.
    std::uint64_t WriteCount() const noexcept { return writes_; }
    // The fields a trial wrote, each once in the order first written, with
    // the bytes they had before; empty for a real change.
    std::span<const TrialUndoLog::Entry> TrialWrites() const noexcept;
    const std::uint8_t* BytesBeforeTrial(const TrialUndoLog::Entry& entry) const noexcept {
        return undoLog_->SavedBytes(entry);
    }
    // Gives the record back the bytes that a trial's writes replaced;
    // nothing for a real change.
    void UndoTrialWrites() noexcept;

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
    template <settings::NumberField F>
    typename F::Value RootStartValue(typename F::Value newValue) const noexcept {
        return IsRoot<F>() ? settings::Get<F>(Before()) : newValue;
    }

private:
    ChangeTracker(const ChangeTracker& parent, ChangedFieldList& changes);

    settings::CoreData* record_;
    ChangedFieldList inProgress_;
    ChangedFieldList* changes_;
    // A nested tracker has no copy of its own: its before-copy is its
    // parent's. Nor has a real change whose copy the record's change
    // sequence lends; every real change of that record notes in the
    // sequence the fields it writes.
    ChangeSequence* sequence_;
    bool borrowed_ = false;
    std::optional<RecordCopy> ownBefore_;
    const settings::CoreData* before_;
    const settings::InstallableOptions* installed_;
    // The undo log of a real change, which its trials share.
    std::optional<TrialUndoLog> ownUndoLog_;
    TrialUndoLog* undoLog_;
    // Where a trial's entries in the undo log start; none for a real change.
    std::optional<std::size_t> trialMark_;
    std::uint64_t writes_ = 0;
};

// Appends to `target` the reference into `targetRecord` of every field of
// `sourceRecord` that `source` holds, once each and in record order. The two
// lists may be the same.
void RemapFieldReferences(const settings::CoreData& sourceRecord, const ChangedFieldList& source,
                          const settings::CoreData& targetRecord, ChangedFieldList& target);

bool PaperSizeInProgress(const settings::CoreData& record, const ChangeTracker& tracker) noexcept;
bool BindingOrFeedDirInProgress(const settings::CoreData& record, const ChangeTracker& tracker) noexcept;

}  // namespace rules
