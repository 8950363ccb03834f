#include "ui/app/engine/constraints/field_states.h"

#include <algorithm>

#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {

namespace {

bool Holds(const std::vector<std::uint64_t>& values, std::uint64_t value) noexcept {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

FieldStates::FieldStates() : fields_(settings::kCoreDataFieldCount) {}

FieldStates::Field& FieldStates::Touch(std::uint32_t field) {
    Field& state = fields_.at(field);
    if (!state.touched) {
        state.touched = true;
        touched_.push_back(field);
    }
    return state;
}

void FieldStates::Make(Entry& entry) {
    entry.made = true;
    entry.madeAt = nextMade_++;
    entry.values.clear();
}

void FieldStates::TurnFieldOff(Field& field) {
    if (field.off.made) field.off.values.clear();
    else Make(field.off);
    field.on.made = false;
}

void FieldStates::TurnFieldOn(Field& field) {
    if (field.off.made && field.off.values.empty()) return;
    if (field.on.made) field.on.values.clear();
    else Make(field.on);
}

void FieldStates::TurnValueOff(Field& field, std::uint64_t value) {
    if (field.off.made) {
        if (!field.off.values.empty() && !Holds(field.off.values, value)) field.off.values.push_back(value);
    } else {
        Make(field.off);
        field.off.values.push_back(value);
    }
    if (field.on.made) std::erase(field.on.values, value);
}

void FieldStates::TurnValueOn(Field& field, std::uint64_t value) {
    if (field.off.made && (field.off.values.empty() || Holds(field.off.values, value))) return;
    if (field.on.made) {
        if (!field.on.values.empty() && !Holds(field.on.values, value)) field.on.values.push_back(value);
    } else {
        Make(field.on);
        field.on.values.push_back(value);
    }
}

void FieldStates::SetField(std::uint32_t field, bool off) {
    ordered_ = false;
    Field& state = Touch(field);
    if (off) TurnFieldOff(state);
    else TurnFieldOn(state);
}

void FieldStates::SetValue(std::uint32_t field, bool off, std::uint64_t value) {
    ordered_ = false;
    Field& state = Touch(field);
    if (off) TurnValueOff(state, value);
    else TurnValueOn(state, value);
}

void FieldStates::CopyInto(const settings::CoreData& record, ConstraintList& on, ConstraintList& off) {
    if (!ordered_) {
        order_.clear();
        for (const std::uint32_t field : touched_) {
            const Field& state = fields_[field];
            if (state.on.made) order_.push_back({state.on.madeAt, field, false});
            if (state.off.made) order_.push_back({state.off.madeAt, field, true});
        }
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
