/*
 * Guards the table of valid unit combinations and the function that reduces installed units to a
 * row of the same shape. The table is checked as a whole for duplicates and value ranges, then at
 * chosen indexes for its column order. The reduction is checked on one mixed set of units and on a
 * stacker kind that counts as none.
 */
#include "rules/units/unit_configurations.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/rules/rules_harness.h"

using rules::kValidUnitConfigurations;
using rules::UnitConfiguration;

namespace settings {
namespace {

using Unit = InstalledUnit;

TEST(ValidUnitConfigurations, HoldsDistinctRowsOfZerosAndOnesWithAStackerCountUpToThree) {
    // A set drops equal rows, so a repeated row would make it smaller than the table.
    std::set<UnitConfiguration> distinct(kValidUnitConfigurations.begin(), kValidUnitConfigurations.end());
    EXPECT_EQ(distinct.size(), rules::kValidUnitConfigurationCount);
    for (std::size_t row = 0; row < rules::kValidUnitConfigurationCount; ++row) {
        for (std::size_t column = 0; column < rules::kUnitColumnCount; ++column) {
            const std::uint8_t limit = column == static_cast<std::size_t>(rules::UnitColumn::kStackerCount) ? 3 : 1;
            EXPECT_LE(kValidUnitConfigurations[row][column], limit) << "row " << row << " column " << column;
        }
    }
}

// The trailing codes list the columns that are set, with the stacker count as a digit: SIPU2 is
// ones under S, I, P and U and a 2 under count. Inserting a row before any of these indexes breaks
// the test.
TEST(ValidUnitConfigurations, RowsReadAsTheirCodesInColumnOrder) {
    // S I P U M R F count T B X
    EXPECT_EQ(kValidUnitConfigurations[0], (UnitConfiguration{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(kValidUnitConfigurations[5], (UnitConfiguration{0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0}));    // F1B
    EXPECT_EQ(kValidUnitConfigurations[28], (UnitConfiguration{1, 1, 1, 1, 0, 0, 0, 2, 0, 0, 0}));   // SIPU2
    EXPECT_EQ(kValidUnitConfigurations[82], (UnitConfiguration{1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0}));   // SMFT
    EXPECT_EQ(kValidUnitConfigurations[135], (UnitConfiguration{1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 0}));  // SIPURB
    EXPECT_EQ(kValidUnitConfigurations[145], (UnitConfiguration{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));  // 1X
    EXPECT_EQ(kValidUnitConfigurations[146], (UnitConfiguration{0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 1}));  // 2X
}

// Kinds become plain ones, so PunchUnit 3 and MultiFolder 2 leave no 3 or 2 behind; the 2 in the
// row is the count for Stacker 5.
TEST(UnitConfigurationOf, ReadsKindsAsPresenceAndTheStitcherGroupFromAnyOfItsUnits) {
    const InstallableOptions installed = testing::UnitsWith({{Unit::PunchUnit, 3},
                                                             {Unit::MultiFolder, 2},
                                                             {Unit::Stacker, 5},
                                                             {Unit::TrimUnit, 1},
                                                             {Unit::PaperSources, 7},
                                                             {Unit::EnvelopeUnit, 1}});
    EXPECT_EQ(rules::UnitConfigurationOf(installed), (UnitConfiguration{0, 0, 1, 0, 0, 0, 1, 2, 1, 0, 0}));
    // Stacker 7 counts as no stackers, so the row equals that of an empty machine.
    EXPECT_EQ(rules::UnitConfigurationOf(testing::UnitsWith({{Unit::Stacker, 7}})), UnitConfiguration{});
}

}  // namespace
}  // namespace settings
