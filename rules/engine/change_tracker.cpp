#include "rules/engine/change_tracker.h"

#include <bitset>

namespace settings {

ChangeTracker::ChangeTracker(ChangedFieldList& changes, const InstallableOptions* installed, CoreData& record)
    : record_(&record),
      changes_(&changes),
      ownBefore_(std::in_place, record),
      before_(&ownBefore_->Get()),
      installed_(installed) {}

ChangeTracker::ChangeTracker(const ChangeTracker& parent, CoreData& scratch, ChangedFieldList& changes)
    : record_(&scratch), changes_(&changes), before_(&parent.Before()), installed_(parent.installed_) {
    RemapFieldReferences(parent.Record(), changes, scratch, changes);
    RemapFieldReferences(parent.Record(), parent.inProgress_, scratch, inProgress_);
}

ChangeTracker ChangeTracker::OpenNested(const ChangeTracker& parent, CoreData& scratch, ChangedFieldList& changes) {
    return ChangeTracker(parent, scratch, changes);
}

void RemapFieldReferences(const CoreData& sourceRecord, const ChangedFieldList& source, const CoreData& targetRecord,
                          ChangedFieldList& target) {
    std::bitset<kCoreDataFieldCount> held;
    for (const FieldRef& ref : source)
        if (ref.Record() == &sourceRecord && ref.IsField()) held.set(ref.Index());
    for (std::uint32_t index = 0; index < kCoreDataFieldCount; ++index)
        if (held.test(index)) target.Append(FieldRef(&targetRecord, index));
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

}  // namespace settings
