#include "rules/units/fold_value_allowed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/layer/change_entry_points.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::RecordWith;
using testing::UnitsWith;
using Unit = InstalledUnit;
using Units = std::vector<std::pair<Unit, std::uint8_t>>;

namespace fold = values::Fold;

constexpr OptionValue<std::uint8_t> kUnset{};

// Known units with the given bytes; none at all stands for no installed
// options.
std::optional<InstallableOptions> Installed(const std::optional<Units>& units) {
    if (!units) return std::nullopt;
    InstallableOptions installed = UnitsWith({});
    for (const auto& [unit, value] : *units) installed.Set(unit, value);
    return installed;
}

const InstallableOptions* PointerTo(const std::optional<InstallableOptions>& installed) {
    return installed ? &*installed : nullptr;
}

struct FoldTestCase {
    OptionValue<std::uint8_t> fold;
    std::optional<Units> units;
    bool allowed;
};

const std::vector<FoldTestCase> kFoldTestCases = {
    {kUnset, std::nullopt, false},
    {kUnset, Units{{Unit::MultiFolder, 1}, {Unit::SaddleStitcher, 1}, {Unit::SaddleUnit, 1}}, false},
    {MakeOptionValue<std::uint8_t>(fold::kNone), Units{}, true},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), std::nullopt, true},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), Units{}, false},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), Units{{Unit::MultiFolder, 1}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kGateFold), Units{{Unit::SaddleUnit, 1}}, false},
    {MakeOptionValue<std::uint8_t>(fold::kCenterFold), Units{{Unit::MultiFolder, 2}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kMultiCenterFold), Units{{Unit::SaddleUnit, 1}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kMultiCenterFold), Units{{Unit::SaddleStitcher, 1}}, true},
    {MakeOptionValue<std::uint8_t>(fold::kMultiCenterFold), Units{{Unit::MultiFolder, 1}}, false},
    {MakeOptionValue<std::uint8_t>(fold::kMultiLetterFold), Units{{Unit::SaddleStitcher, 2}}, true},
    {MakeOptionValue<std::uint8_t>(12), Units{{Unit::SaddleUnit, 1}}, true},
    {MakeOptionValue<std::uint8_t>(12), Units{{Unit::MultiFolder, 1}}, true},
    {MakeOptionValue<std::uint8_t>(12), Units{}, false},
};

std::string Describe(const FoldTestCase& c) {
    std::string text = c.fold.unset ? "unset" : "Fold #" + std::to_string(c.fold.value);
    if (!c.units) return text + " without units";
    text += " with";
    for (const auto& [unit, value] : *c.units)
        text += " " + std::to_string(static_cast<int>(unit)) + "=" + std::to_string(value);
    return text;
}

TEST(FoldValueAllowed, FoldsNeedTheirUnitsAndAnUnsetValueIsAlwaysRefused) {
    for (const FoldTestCase& c : kFoldTestCases) {
        const std::optional<InstallableOptions> installed = Installed(c.units);
        EXPECT_EQ(FoldValueAllowed(c.fold, PointerTo(installed)), c.allowed) << Describe(c);
    }
}

TEST(ChangeFold, StoresAFoldAndRunsItsRulesExactlyWhenTheFoldTestAllowsIt) {
    for (const FoldTestCase& c : kFoldTestCases) {
        const std::optional<InstallableOptions> installed = Installed(c.units);
        CoreData record = RecordWith({{"Fold", "ZigZag"}, {"Staple", "1StapleLeft"}});
        const CoreData before = record;
        ChangedFieldList changes;
        ChangeFold(record, c.fold, &changes, PointerTo(installed));
        if (c.allowed) {
            EXPECT_EQ(Get<field::Fold>(record), c.fold.value) << Describe(c);
            EXPECT_FALSE(changes.Empty()) << Describe(c);
        } else {
            EXPECT_EQ(record, before) << Describe(c);
            EXPECT_TRUE(changes.Empty()) << Describe(c);
        }
    }
}

}  // namespace
}  // namespace settings
