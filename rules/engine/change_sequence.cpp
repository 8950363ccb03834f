/*
 * Keeps a chain of open sequences per thread and copies single fields between a record and its
 * copies. The constructor makes its sequence the current one and the destructor puts the outer one
 * back, so sequences must close in the reverse order of opening. A loan runs from Lend to
 * GiveBack, which brings the shared copy up to date.
 */
#include "rules/engine/change_sequence.h"

#include <cstring>

#include "settings/record/core_data_fields.h"

using settings::CoreData;

namespace rules {

namespace {

thread_local ChangeSequence* openSequence = nullptr;

void CopyFields(const FieldSet& fields, const CoreData& from, CoreData& to) noexcept {
    fields.ForEachInRecordOrder([&](std::uint32_t index) {
        const settings::FieldInfo& info = settings::kCoreDataFields[index];
        std::memcpy(to.Bytes() + info.offset, from.Bytes() + info.offset, info.size);
    });
}

}  // namespace

ChangeSequence::ChangeSequence(const CoreData& record) : record_(&record), copy_(record), outer_(openSequence) {
    openSequence = this;
}

ChangeSequence::~ChangeSequence() { openSequence = outer_; }

ChangeSequence* ChangeSequence::OpenFor(const CoreData& record) noexcept {
    // Only the innermost sequence is looked at: one for another record hides an outer one for this
    // record.
    return openSequence != nullptr && openSequence->record_ == &record ? openSequence : nullptr;
}

const CoreData* ChangeSequence::Lend() noexcept {
    if (lent_) return nullptr;
    lent_ = true;
    return &copy_.Get();
}

void ChangeSequence::GiveBack() noexcept {
    CopyFields(written_, *record_, copy_.Get());
    // Only the loan's set is emptied; CopyWrittenInto still needs the fields of earlier loans.
    written_ = FieldSet();
    lent_ = false;
}

void ChangeSequence::CopyWrittenInto(CoreData& target) const noexcept {
    CopyFields(writtenSinceOpening_, *record_, target);
}

void ChangeSequence::RecordPutBack() noexcept {
    if (!lent_) copy_.Get() = *record_;
}

}  // namespace rules
