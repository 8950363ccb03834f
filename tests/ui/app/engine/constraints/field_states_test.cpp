// The field-by-field form of a pair of constraint lists ends with the
// entries, in the order, that the list setters leave.
#include "ui/app/engine/constraints/field_states.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "settings/defaults/default_record.h"
#include "ui/app/engine/constraints/constraint_rule.h"

namespace kestrum {
namespace {

// Random writes over a few fields and values, so that the same field is
// turned on and off, as a whole and value by value, many times over.
TEST(FieldStates, EndsWithTheEntriesOfTheListSetters) {
    const settings::CoreData record = settings::DefaultCoreData();
    std::mt19937 random(7);
    FieldStates states;
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ConstraintList on;
        ConstraintList off;
        const int writes = std::uniform_int_distribution<int>(0, 40)(random);
        for (int write = 0; write < writes; ++write) {
            const auto field = std::uniform_int_distribution<std::uint32_t>(0, 5)(random);
            const bool turnOff = std::uniform_int_distribution<int>(0, 2)(random) == 0;
            if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
                states.SetField(field, turnOff);
                SetFieldState(FieldAddress(record, field), turnOff, on, off);
            } else {
                const auto value = std::uniform_int_distribution<std::uint64_t>(0, 4)(random);
                states.SetValue(field, turnOff, value);
                SetFieldValueState(FieldAddress(record, field), turnOff, value, on, off);
            }
        }
        ConstraintList movedOn;
        ConstraintList movedOff;
        states.CopyInto(record, movedOn, movedOff);
        EXPECT_EQ(movedOn, on);
        EXPECT_EQ(movedOff, off);
        states.Forget();
    }
}

}  // namespace
}  // namespace kestrum
