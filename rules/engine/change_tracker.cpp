#include "rules/engine/change_tracker.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace settings {

ChangeTracker::ChangeTracker(ChangedFieldList& changes, const InstallableOptions* installed, CoreData& record)
    : record_(&record),
      changes_(&changes),
      ownBefore_(std::in_place, record),
      before_(&ownBefore_->Get()),
      installed_(installed),
      ownUndoLog_(std::in_place),
      undoLog_(&*ownUndoLog_) {}

ChangeTracker::ChangeTracker(const ChangeTracker& parent, ChangedFieldList& changes)
    : record_(parent.record_),
      changes_(&changes),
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
    if (IsTrial()) undoLog_->RestoreFrom(*record_, *trialMark_);
}

namespace {

// A set of fields of the record that lists them in record order.
class FieldSet {
public:
    void Add(std::uint32_t index) noexcept { words_[index / kBits] |= std::uint64_t{1} << (index % kBits); }

    template <class Visit>
    void ForEachInRecordOrder(Visit&& visit) const {
        for (std::size_t word = 0; word < words_.size(); ++word)
            for (std::uint64_t bits = words_[word]; bits != 0; bits &= bits - 1)
                visit(static_cast<std::uint32_t>(word * kBits + std::countr_zero(bits)));
    }

private:
    static constexpr std::uint32_t kBits = 64;
    std::array<std::uint64_t, (kCoreDataFieldCount + kBits - 1) / kBits> words_{};
};

}  // namespace

void RemapFieldReferences(const CoreData& sourceRecord, const ChangedFieldList& source, const CoreData& targetRecord,
                          ChangedFieldList& target) {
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

}  // namespace settings
