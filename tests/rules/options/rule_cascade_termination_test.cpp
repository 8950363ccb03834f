// Every rule setter of both halves of the rules, called as a user's change
// on records and installed units drawn at random, ends its cascade: within a
// bounded number of setter calls (each call records its field once, so the
// caller's list bounds both the calls and the depth of the nesting), with
// its root field in progress alone at the end and without an exception.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "rules/engine/change_tracker.h"
#include "rules/engine/changed_field_list.h"
#include "rules/engine/run_change.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Names;

// Far beyond the longest cascade seen (a few dozen calls), far below one
// that loops.
constexpr std::size_t kMostChangesOfOneChange = 500;
constexpr int kRecordsPerSetter = 40;

CoreData RandomRecord(std::mt19937& random) {
    CoreData record = DefaultCoreData();
    for (const FieldInfo& info : kCoreDataFields) {
        if (info.values == nullptr || info.values->valueCount == 0 || info.size != 1) continue;
        std::uniform_int_distribution<std::uint32_t> value(0, info.values->valueCount - 1);
        WriteFieldBits(record, info, value(random));
    }
    std::uniform_int_distribution<std::uint32_t> position(0, 3000000);
    for (const char* name : {"SlitPositionTop", "SlitPositionBottom", "PerfectBindSlitPositionTop",
                             "PerfectBindSlitPositionBottom", "CreasePosition1Value", "CreasePosition2Value",
                             "CreasePosition3Value", "CreasePosition4Value", "PerfectBindTrimSpine"})
        WriteFieldBits(record, testing::FieldNamed(name), position(random));
    // A tray the installed units lack holds the not-given media values.
    std::bernoulli_distribution absent(0.25);
    for (int tray = 1; tray <= 12; ++tray) {
        if (!absent(random)) continue;
        const std::string source = tray == 12 ? "RollFeeder" : "Tray" + std::to_string(tray);
        testing::SetRaw(record, {"MediaType" + source, "#10"});
        testing::SetRaw(record, {"MediaWeight" + source, "#11"});
        testing::SetRaw(record, {"MediaColor" + source, "#7"});
        testing::SetRaw(record, {"MediaPrepunched" + source, "#2"});
    }
    return record;
}

InstallableOptions RandomUnits(std::mt19937& random) {
    InstallableOptions units;
    units.Set(InstalledUnit::Known, 1);
    // Half the units absent, the others of a kind 1 to 7.
    std::uniform_int_distribution<int> kind(0, 13);
    for (std::size_t unit = 1; unit < kInstallableOptionsSize; ++unit)
        units.Set(static_cast<InstalledUnit>(unit), static_cast<std::uint8_t>(std::max(0, kind(random) - 6)));
    return units;
}

// A text or block setter is given a null source, which clears the field.
std::optional<std::string> RandomValue(const FieldInfo& info, std::mt19937& random) {
    if (!info.IsNumber()) return std::nullopt;
    if (info.values != nullptr && info.values->valueCount > 0) {
        std::uniform_int_distribution<std::uint32_t> value(0, info.values->valueCount - 1);
        return "#" + std::to_string(value(random));
    }
    std::uniform_int_distribution<std::int32_t> number(0, 3000000);
    return std::to_string(number(random));
}

TEST(RuleCascades, EverySetterEndsItsCascadeWithinBoundsOnRandomRecords) {
    std::mt19937 random(20261226);
    std::size_t longest = 0;
    std::size_t setters = 0;
    for (const testing::SetterEntry& setter : testing::AllSetters()) {
        if (setter.shape != testing::SetterShape::Rules) continue;
        ++setters;
        const FieldInfo& info = testing::FieldNamed(setter.field);
        for (int run = 0; run < kRecordsPerSetter; ++run) {
            CoreData record = RandomRecord(random);
            const InstallableOptions units = RandomUnits(random);
            const InstallableOptions* installed = run % 3 == 0 ? nullptr : &units;
            const testing::FieldValue change{std::string(setter.field), RandomValue(info, random)};
            rules::ChangedFieldList changes(kMostChangesOfOneChange);
            Names inProgressAfter;
            ASSERT_NO_THROW(rules::RunChange(record, &changes, installed,
                                             [&](rules::ChangeTracker& tracker) {
                                                 testing::SetRaw(record, change);
                                                 tracker.InProgress().Append(testing::RefNamed(record, setter.field));
                                                 setter.call(record, change.value, tracker);
                                                 inProgressAfter = testing::NamesOf(tracker.InProgress(), record);
                                             }))
                << setter.field << " = " << change.value.value_or("null") << ", run " << run;
            EXPECT_EQ(inProgressAfter, Names{std::string(setter.field)});
            longest = std::max(longest, changes.Size());
        }
    }
    EXPECT_GE(setters, 120u);
    RecordProperty("longest_cascade", static_cast<int>(longest));
}

}  // namespace
}  // namespace settings
