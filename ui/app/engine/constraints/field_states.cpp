/*
 * Turns the entries kept per field into list entries in the order they were made, and resets them
 * for reuse. The sorted order is kept until a write or Forget drops it, so a repeated copy skips
 * the sort.
 */
#include "ui/app/engine/constraints/field_states.h"

#include <algorithm>

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

FieldStates::FieldStates() : fields_(settings::kCoreDataFieldCount) {}

void FieldStates::CopyInto(const settings::CoreData& record, ConstraintList& on, ConstraintList& off) {
    if (!ordered_) {
        order_.clear();
        for (const std::uint32_t field : touched_) {
            const Field& state = fields_[field];
            if (state.on.made) order_.push_back({state.on.madeAt, field, false});
            if (state.off.made) order_.push_back({state.off.madeAt, field, true});
        }
        // Both lists draw their marks from one counter, so no two are equal and the order is fully
        // determined.
        std::sort(order_.begin(), order_.end(), [](const Made& a, const Made& b) { return a.at < b.at; });
        ordered_ = true;
    }
    for (const Made& made : order_) {
        const Field& state = fields_[made.field];
        const Entry& entry = made.off ? state.off : state.on;
        ConstraintList& list = made.off ? off : on;
        list.Append(FieldAddress(record, made.field)).values.assign(entry.values.begin(), entry.values.end());
    }
}

void FieldStates::Forget() {
    for (const std::uint32_t field : touched_) {
        Field& state = fields_[field];
        // The values are left alone: Make clears them before the entry is used again, and their
        // buffers keep their capacity.
        state.on.made = false;
        state.off.made = false;
        state.touched = false;
    }
    touched_.clear();
    order_.clear();
    ordered_ = false;
    nextMade_ = 0;
}

}  // namespace kestrum
