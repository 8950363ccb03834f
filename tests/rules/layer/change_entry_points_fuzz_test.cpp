// Random records and random changes through the change entry points: every
// change ends (its cascade stays far below a list limit that would stop a
// loop), and every field it touched holds a value that validation accepts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "rules/engine/changed_field_list.h"
#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/record/core_data_fields.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

constexpr std::size_t kMostChangesOfOneChange = 1000;
constexpr int kChangesPerField = 40;

// A candidate that may lie outside the field's range: enumerations up to one
// past their last value, numbers small, typical or of any size.
std::uint32_t RandomBits(const FieldInfo& info, std::mt19937& random) {
    if (info.values != nullptr && info.values->valueCount > 0)
        return std::uniform_int_distribution<std::uint32_t>(0, info.values->valueCount)(random);
    switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: return std::uniform_int_distribution<std::uint32_t>(0, 3)(random);
    case 1: return std::uniform_int_distribution<std::uint32_t>(0, 3000000)(random);
    case 2: return 80000;
    default: return static_cast<std::uint32_t>(random());
    }
}

// A value of the field that validation keeps, written as the harness reads
// it: the candidate is stored into a copy of the record, which is validated.
testing::FieldValue RandomValidValue(const CoreData& record, const FieldInfo& info, std::mt19937& random) {
    const std::string name(info.name);
    if (info.storage == FieldStorage::Text) {
        const std::size_t length = std::uniform_int_distribution<std::size_t>(0, info.size + 8)(random);
        std::string text(length, ' ');
        for (char& c : text) c = static_cast<char>(std::uniform_int_distribution<int>(0x21, 0x7E)(random));
        return {name, text};
    }
    if (info.storage == FieldStorage::Bytes) {
        if (std::bernoulli_distribution(0.2)(random)) return {name, std::nullopt};
        std::string block(info.size, '\0');
        for (char& c : block) c = static_cast<char>(random());
        return {name, block};
    }
    CoreData scratch = record;
    WriteFieldBits(scratch, info, RandomBits(info, random));
    ValidateCoreData(scratch);
    return {name, std::to_string(ReadFieldValue(scratch, info))};
}

CoreData RandomValidRecord(std::mt19937& random) {
    CoreData record = DefaultCoreData();
    for (const FieldInfo& info : kCoreDataFields)
        if (info.IsNumber() && std::bernoulli_distribution(0.5)(random))
            WriteFieldBits(record, info, RandomBits(info, random));
    ValidateCoreData(record);
    return record;
}

InstallableOptions RandomUnits(std::mt19937& random) {
    InstallableOptions units;
    units.Set(InstalledUnit::Known, 1);
    std::uniform_int_distribution<int> kind(0, 12);
    for (std::size_t unit = 1; unit < kInstallableOptionsSize; ++unit)
        units.Set(static_cast<InstalledUnit>(unit), static_cast<std::uint8_t>(std::max(0, kind(random) - 5)));
    return units;
}

TEST(ChangeEntryPointsFuzz, RandomChangesEndAndLeaveEveryFieldTheyTouchValid) {
    std::mt19937 random(20261227);
    std::size_t longest = 0;
    for (int round = 0; round < kChangesPerField; ++round) {
        for (const std::string_view name : testing::FieldsWithChange()) {
            const FieldInfo& info = testing::FieldNamed(name);
            CoreData record = RandomValidRecord(random);
            const InstallableOptions units = RandomUnits(random);
            const InstallableOptions* installed = std::bernoulli_distribution(0.3)(random) ? nullptr : &units;
            const testing::FieldValue value = RandomValidValue(record, info, random);
            const auto holder =
                std::bernoulli_distribution(0.1)(random) ? testing::Holder::kUnset : testing::Holder::kSet;
            rules::ChangedFieldList changes(kMostChangesOfOneChange);
            ASSERT_NO_THROW(testing::ChangeNamed(record, value, &changes, installed, holder))
                << name << " = " << value.value.value_or("null");
            longest = std::max(longest, changes.Size());

            CoreData validated = record;
            ValidateCoreData(validated);
            for (const rules::FieldRef& ref : changes) {
                ASSERT_EQ(ref.Record(), &record) << name;
                const FieldInfo& touched = kCoreDataFields[ref.Index()];
                EXPECT_EQ(
                    std::memcmp(record.Bytes() + touched.offset, validated.Bytes() + touched.offset, touched.size), 0)
                    << "changing " << name << " left " << touched.name << " = " << testing::FieldText(record, touched);
            }
        }
    }
    RecordProperty("longest_cascade", static_cast<int>(longest));
}

}  // namespace
}  // namespace settings
