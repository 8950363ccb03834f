/*
 * Tests how a media weight's class and unit map to a text row, and how a row is moved to another
 * unit with its class kept. The built-in text keys, which spell out class and unit, are the
 * independent check on WeightTextRow; the later tests build on it or use literal rows. A result of
 * -1 means no row.
 */
#include "settings/localisation/media_weight_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "settings/localisation/builtin_text_table.h"

namespace settings {
namespace {

// Indexed by class number, as kUnitNames is by unit number, so the order matters. If a count grows
// without a new name here, the last entry is a null pointer.
constexpr const char* kClassNames[kWeightClassCount] = {"NOSET",  "THIN2",  "THIN",   "NORMAL", "THICK", "THICK2",
                                                        "THICK3", "THICK4", "THICK5", "THICK6", "THICK7"};
constexpr const char* kUnitNames[kWeightUnitCount] = {"GM2", "KG1", "KG2", "KG3", "KG4", "LB1",
                                                      "LB2", "LB3", "LB4", "LB5", "LB6"};

TEST(WeightTextRow, EveryClassAndUnitNamesTheRowKeyedByThem) {
    for (std::int32_t weightClass = 0; weightClass < kWeightClassCount; ++weightClass) {
        for (std::int32_t unit = 0; unit < kWeightUnitCount; ++unit) {
            const std::int64_t row = WeightTextRow(weightClass, unit);
            const char* key = BuiltinTextKey(row);
            ASSERT_NE(key, nullptr) << weightClass << ", " << unit;
            EXPECT_EQ(std::string(key),
                      std::string("L10N_OPT_MEDIAWEIGHT_") + kClassNames[weightClass] + "_" + kUnitNames[unit]);
        }
    }
    EXPECT_EQ(WeightTextRow(kWeightClassCount, 0), -1);
    EXPECT_EQ(WeightTextRow(0, kWeightUnitCount), -1);
    EXPECT_EQ(WeightTextRow(-1, 0), -1);
}

TEST(MediaWeightRowForUnit, KeepsTheClassOfTheRowInAnyUnit) {
    for (std::int32_t weightClass = 0; weightClass < kWeightClassCount; ++weightClass) {
        for (std::int32_t from = 0; from < kWeightUnitCount; ++from) {
            for (std::int32_t to = 0; to < kWeightUnitCount; ++to) {
                EXPECT_EQ(MediaWeightRowForUnit(WeightTextRow(weightClass, from), to), WeightTextRow(weightClass, to));
            }
        }
    }
}

TEST(MediaWeightRowForUnit, TakesUnitZeroForUnknownUnitsAndRefusesOtherRows) {
    struct Case {
        std::int64_t row;
        std::int32_t unit;
        std::int64_t result;
    };
    // Rows 206 to 216 hold one class in its eleven units: unit 3 is 206 + 3 = 209. Rows 876 to 985
    // hold the other ten classes, ten rows to a unit: 966 = 876 + 9 * 10 is unit 9 of the class at
    // 876.
    const Case cases[] = {
        {206, 3, 209},
        {885, 0, 885},
        {966, 11, 876},
        {216, -1, 206},
        {985, std::numeric_limits<std::int32_t>::max(), 885},
        {12, 0, -1},
        {205, 0, -1},
        {217, 0, -1},
        {875, 0, -1},
        {986, 0, -1},
        {-1, 0, -1},
        {std::numeric_limits<std::int64_t>::max(), 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(MediaWeightRowForUnit(c.row, c.unit), c.result) << c.row << ", " << c.unit;
}

}  // namespace
}  // namespace settings
