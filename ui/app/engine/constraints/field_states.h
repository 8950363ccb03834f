// One pair of constraint lists kept field by field while a whole rule set
// is written: the same entries the list setters make, found without a
// lookup per write, then handed to the lists in one pass.
//
// The setters change only the entries of the field they are given, and
// each list keeps its entries in the order they were made, so the entries
// of every field can be worked out on their own, each marked with when it
// was made, and put in order at the end.
#pragma once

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

}  // namespace kestrum
