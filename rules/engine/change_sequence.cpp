#include "rules/engine/change_sequence.h"

#include <cstring>

#include "settings/record/core_data_fields.h"

namespace settings {

namespace {

thread_local ChangeSequence* openSequence = nullptr;

}  // namespace

ChangeSequence::ChangeSequence(const CoreData& record) : record_(&record), copy_(record), outer_(openSequence) {
    openSequence = this;
}

ChangeSequence::~ChangeSequence() { openSequence = outer_; }

ChangeSequence* ChangeSequence::OpenFor(const CoreData& record) noexcept {
    return openSequence != nullptr && openSequence->record_ == &record ? openSequence : nullptr;
}

const CoreData* ChangeSequence::Lend() noexcept {
    if (lent_) return nullptr;
    lent_ = true;
    return &copy_.Get();
}

void ChangeSequence::GiveBack() noexcept {
    CoreData& copy = copy_.Get();
    written_.ForEachInRecordOrder([&](std::uint32_t index) {
        const FieldInfo& info = kCoreDataFields[index];
        std::memcpy(copy.Bytes() + info.offset, record_->Bytes() + info.offset, info.size);
    });
    written_ = FieldSet();
    lent_ = false;
}

}  // namespace settings
