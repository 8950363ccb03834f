/*
 * Translates the address-keyed entries of constraint lists back into schema names, so that tests
 * can state what they expect by name. ExpectEntries picks a list through ListOf, and EntryOf finds
 * the field's entry by matching its address against the record's bytes plus each field's offset.
 * The record passed in must be the very object the constraints were built from: a copy lies at
 * other addresses and no entry would match.
 */
#include "tests/ui/app/engine/constraint_entries.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "settings/record/core_data_fields.h"
#include "tests/rules/rules_harness.h"

namespace kestrum::testing {

namespace {

const settings::FieldInfo* FieldAt(const void* address, const settings::CoreData& record) {
    const auto field =
        std::find_if(settings::kCoreDataFields.begin(), settings::kCoreDataFields.end(),
                     [&](const settings::FieldInfo& info) { return record.Bytes() + info.offset == address; });
    return field == settings::kCoreDataFields.end() ? nullptr : &*field;
}

// An unknown name fails the test but does not stop it: the caller goes on with index 0.
std::uint32_t IndexNamed(const settings::FieldInfo& info, std::string_view name) {
    for (std::uint32_t index = 0; index < info.values->valueCount; ++index)
        if (name == info.values->entries[index].valueName) return index;
    ADD_FAILURE() << info.name << " has no value " << name;
    return 0;
}

}  // namespace

std::optional<ValueNames> EntryOf(const ConstraintList& list, const settings::CoreData& record,
                                  std::string_view field) {
    const settings::FieldInfo& info = settings::testing::FieldNamed(field);
    for (const FieldConstraint& entry : list) {
        // Compares descriptors by identity, so FieldNamed has to refer to an element of
        // kCoreDataFields, not to an equal copy.
        if (FieldAt(entry.field, record) != &info) continue;
        ValueNames names;
        for (const std::uint64_t value : entry.values) names.push_back(info.values->ValueNameFromIndex(value));
        return names;
    }
    return std::nullopt;
}

ValueNames NamesFromTo(std::string_view field, std::string_view first, std::string_view last) {
    const settings::FieldInfo& info = settings::testing::FieldNamed(field);
    ValueNames names;
    // Both ends are included; if `last` comes before `first`, the result is empty.
    for (std::uint32_t index = IndexNamed(info, first); index <= IndexNamed(info, last); ++index)
        names.push_back(info.values->ValueNameFromIndex(index));
    return names;
}

const ConstraintList& ListOf(const UiConstraints& constraints, List list) {
    switch (list) {
    case List::Enabled: return constraints.Enabled();
    case List::Disabled: return constraints.Disabled();
    case List::Shown: return constraints.Shown();
    case List::Hidden: break;
    }
    return constraints.Hidden();
}

void ExpectEntries(const UiConstraints& constraints, const settings::CoreData& record,
                   const std::vector<ExpectedEntry>& expected, const std::string& title) {
    for (const ExpectedEntry& e : expected)
        EXPECT_EQ(EntryOf(ListOf(constraints, e.list), record, e.field), e.values)
            << title << ": " << e.list << " entry of " << e.field;
}

}  // namespace kestrum::testing
