// One pair of constraint lists kept field by field while a whole rule set
// is written: the same entries the list setters make, found without a
// lookup per write, then handed to the lists in one pass.
//
// The setters change only the entries of the field they are given, and
// each list keeps its entries in the order they were made, so the entries
// of every field can be worked out on their own, each marked with when it
// was made, and put in order at the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "settings/record/core_data.h"
#include "ui/app/engine/constraints/ui_constraints.h"

namespace kestrum {

class FieldStates {
public:
    FieldStates();

    // As SetFieldState and SetFieldValueState, for the field of the record
    // by its index.
    void SetField(std::uint32_t field, bool off);
    void SetValue(std::uint32_t field, bool off, std::uint64_t value);

    // Appends the entries made so far to `on` and `off`, by their fields'
    // addresses in `record`, in the order they were made. The lists are
    // empty before.
    void CopyInto(const settings::CoreData& record, ConstraintList& on, ConstraintList& off);
    // Forgets every entry, for the writes of the next build.
    void Forget();

private:
    struct Entry {
        bool made = false;
        std::uint32_t madeAt = 0;
        std::vector<std::uint64_t> values;  // none: the field as a whole
    };
    struct Field {
        Entry on;
        Entry off;
        bool touched = false;
    };
    struct Made {
        std::uint32_t at;
        std::uint32_t field;
        bool off;
    };

    static bool Holds(const std::vector<std::uint64_t>& values, std::uint64_t value) noexcept;
    Field& Touch(std::uint32_t field);
    void Make(Entry& entry);
    void TurnFieldOff(Field& field);
    void TurnFieldOn(Field& field);
    void TurnValueOff(Field& field, std::uint64_t value);
    void TurnValueOn(Field& field, std::uint64_t value);

    std::vector<Field> fields_;
    std::vector<std::uint32_t> touched_;
    std::vector<Made> order_;  // the entries in the order they were made, once asked for
    bool ordered_ = false;
    std::uint32_t nextMade_ = 0;
};

// The writes of the rules, one per rule and target, are many per build:
// they are defined here, so that the rule evaluation makes them in place.

inline FieldStates::Field& FieldStates::Touch(std::uint32_t field) {
    Field& state = fields_.at(field);
    if (!state.touched) {
        state.touched = true;
        touched_.push_back(field);
    }
    return state;
}

inline void FieldStates::Make(Entry& entry) {
    entry.made = true;
    entry.madeAt = nextMade_++;
    entry.values.clear();
}

inline void FieldStates::TurnFieldOff(Field& field) {
    if (field.off.made) field.off.values.clear();
    else Make(field.off);
    field.on.made = false;
}

inline void FieldStates::TurnFieldOn(Field& field) {
    if (field.off.made && field.off.values.empty()) return;
    if (field.on.made) field.on.values.clear();
    else Make(field.on);
}

inline bool FieldStates::Holds(const std::vector<std::uint64_t>& values, std::uint64_t value) noexcept {
    return std::find(values.begin(), values.end(), value) != values.end();
}

inline void FieldStates::TurnValueOff(Field& field, std::uint64_t value) {
    if (field.off.made) {
        if (!field.off.values.empty() && !Holds(field.off.values, value)) field.off.values.push_back(value);
    } else {
        Make(field.off);
        field.off.values.push_back(value);
    }
    if (field.on.made) std::erase(field.on.values, value);
}

inline void FieldStates::TurnValueOn(Field& field, std::uint64_t value) {
    if (field.off.made && (field.off.values.empty() || Holds(field.off.values, value))) return;
    if (field.on.made) {
        if (!field.on.values.empty() && !Holds(field.on.values, value)) field.on.values.push_back(value);
    } else {
        Make(field.on);
        field.on.values.push_back(value);
    }
}

inline void FieldStates::SetField(std::uint32_t field, bool off) {
    ordered_ = false;
    Field& state = Touch(field);
    if (off) TurnFieldOff(state);
    else TurnFieldOn(state);
}

inline void FieldStates::SetValue(std::uint32_t field, bool off, std::uint64_t value) {
    ordered_ = false;
    Field& state = Touch(field);
    if (off) TurnValueOff(state, value);
    else TurnValueOn(state, value);
}

}  // namespace kestrum
