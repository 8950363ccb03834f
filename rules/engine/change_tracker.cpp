/*
 * Sets up and closes the context of a change and of the trials within it. A real change borrows
 * its before-copy from the record's sequence or makes its own, and owns an undo log. A trial works
 * through its parent's pointers and marks where its entries in the shared log begin. That mark
 * tells the two kinds apart: only with it are there writes to list or put back.
 */
#include "rules/engine/change_tracker.h"

#include <cstdint>

#include "rules/engine/field_set.h"

using settings::CoreData;
namespace field = settings::field;

namespace rules {

ChangeTracker::ChangeTracker(ChangedFieldList& changes, const settings::InstallableOptions* installed, CoreData& record)
    : record_(&record),
      changes_(&changes),
      sequence_(ChangeSequence::OpenFor(record)),
      installed_(installed),
      ownUndoLog_(std::in_place),
      undoLog_(&*ownUndoLog_) {
    // Lend gives null while another change holds the copy; this tracker then copies the record
    // itself but still notes its writes in the sequence.
    const CoreData* lent = sequence_ != nullptr ? sequence_->Lend() : nullptr;
    borrowed_ = lent != nullptr;
    before_ = borrowed_ ? lent : &ownBefore_.emplace(record).Get();
}

ChangeTracker::~ChangeTracker() {
    // A tracker with its own copy must not end the loan of the change around it.
    if (borrowed_) sequence_->GiveBack();
}

ChangeTracker::ChangeTracker(const ChangeTracker& parent, ChangedFieldList& changes)
    : record_(parent.record_),
      changes_(&changes),
      sequence_(nullptr),
      before_(&parent.Before()),
      installed_(parent.installed_),
      undoLog_(parent.undoLog_),
      trialMark_(parent.undoLog_->Mark()) {
    RemapFieldReferences(*record_, parent.inProgress_, *record_, inProgress_);
}

ChangeTracker ChangeTracker::OpenNested(const ChangeTracker& parent, ChangedFieldList& changes) {
    return ChangeTracker(parent, changes);
}

std::span<const TrialUndoLog::Entry> ChangeTracker::TrialWrites() const noexcept {
    if (!IsTrial()) return {};
    return undoLog_->EntriesFrom(*trialMark_);
}

void ChangeTracker::UndoTrialWrites() noexcept {
    // The destructor does not put the bytes back, so this has to be called while the trial's
    // tracker still exists.
    if (IsTrial()) undoLog_->RestoreFrom(*record_, *trialMark_);
}

void RemapFieldReferences(const CoreData& sourceRecord, const ChangedFieldList& source, const CoreData& targetRecord,
                          ChangedFieldList& target) {
    // Reading `source` to its end before appending is what allows both lists to be the same.
    // Fields A, B, A, with B earlier in the record, are appended as B, A.
    FieldSet held;
    for (const FieldRef& ref : source)
        if (ref.Record() == &sourceRecord && ref.IsField()) held.Add(ref.Index());
    held.ForEachInRecordOrder([&](std::uint32_t index) { target.Append(FieldRef(&targetRecord, index)); });
}

bool PaperSizeInProgress(const CoreData& record, const ChangeTracker& tracker) noexcept {
    const ChangedFieldList& inProgress = tracker.InProgress();
    return inProgress.Contains(FieldRef::Of<field::PageSize>(record)) ||
           inProgress.Contains(FieldRef::Of<field::TargetPaperSize>(record)) ||
           inProgress.Contains(FieldRef::Of<field::Orientation>(record)) ||
           inProgress.Contains(FieldRef::Of<field::CustomPageSizeWidth>(record)) ||
           inProgress.Contains(FieldRef::Of<field::CustomPageSizeHeight>(record)) ||
           inProgress.Contains(FieldRef::Of<field::CustomTargetPaperSizeWidth>(record)) ||
           inProgress.Contains(FieldRef::Of<field::CustomTargetPaperSizeHeight>(record));
}

bool BindingOrFeedDirInProgress(const CoreData& record, const ChangeTracker& tracker) noexcept {
    const ChangedFieldList& inProgress = tracker.InProgress();
    return inProgress.Contains(FieldRef::Of<field::Binding>(record)) ||
           inProgress.Contains(FieldRef::Of<field::FeedDir>(record));
}

}  // namespace rules
