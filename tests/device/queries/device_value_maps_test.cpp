/*
 * Checks the lookups that turn numbers reported by a device into the driver's own setting values.
 * Paper and media codes go through fixed tables, where an unknown code still gives a defined
 * value. Screen frequency and angle arrive in thousandths and become the index of the nearest
 * setting. Dot and screening lookups return an optional instead, so there an unknown code gives no
 * value.
 */
#include "device/queries/device_value_maps.h"

#include <gtest/gtest.h>

#include "device/queries/screen_value_search.h"

namespace {

TEST(PaperCodeFromDevice, GivesThePaperCodeOfEveryTableRow) {
    const std::pair<std::int32_t, std::int32_t> rows[] = {
        {0x0103, 0},  {0x0104, 1},  {0x0105, 2},  {0x0204, 3},  {0x0205, 4},  {0x0304, 5},  {0x0305, 6},  {0x0913, 7},
        {0x0914, 8},  {0x0604, 9},  {0x0605, 10}, {0x0C41, 11}, {0x060B, 12}, {0x0614, 13}, {0x060D, 14}, {0x0611, 15},
        {0x0612, 16}, {0x060F, 17}, {0x0618, 18}, {0x0E03, 19}, {0x2103, 20}, {0x2104, 21}, {0x2105, 22}, {0x2204, 23},
        {0x2205, 24}, {0x2304, 25}, {0x2305, 26}, {0x2604, 27}, {0x2605, 28}, {0x260F, 29}, {0x2618, 30}, {0x4104, 31},
        {0x8104, 32}, {0x460F, 33}, {0x0803, 34}, {0x0804, 35},
    };
    for (const auto& [code, row] : rows) {
        // Starts at -1, which is no table row, so a lookup that returns true without writing the
        // row fails the next check.
        std::int32_t found = -1;
        EXPECT_TRUE(device::PaperRowFromDevice(code, found)) << code;
        EXPECT_EQ(found, row) << code;
        // The paper code is the row plus one: 0x0103 is row 0 and gives 1, which keeps 0 free for
        // unknown codes.
        EXPECT_EQ(device::PaperCodeFromDevice(code), row + 1) << code;
    }
    // Code 2 is not among the rows above, yet gives 37, one past the 36 of the last row.
    EXPECT_EQ(device::PaperCodeFromDevice(2), 37);
    for (const std::int32_t unknown : {0, 1, 0x0106, 0x1234, -1}) EXPECT_EQ(device::PaperCodeFromDevice(unknown), 0);
}

TEST(MediaFromDevice, UnknownCodesGiveTheNoneValues) {
    const struct {
        std::int32_t (*map)(std::int32_t);
        std::int32_t code;
        std::int32_t value;
    } cases[] = {
        {device::MediaTypeFromDevice, 1, 1},     {device::MediaTypeFromDevice, 89, 3},
        {device::MediaTypeFromDevice, 113, 9},   {device::MediaTypeFromDevice, 0, 10},
        {device::MediaWeightFromDevice, 0, 3},   {device::MediaWeightFromDevice, 18, 1},
        {device::MediaWeightFromDevice, 65, 10}, {device::MediaWeightFromDevice, 39, 11},
        {device::MediaColorFromDevice, 1, 1},    {device::MediaColorFromDevice, 6, 6},
        {device::MediaColorFromDevice, 0, 7},    {device::MediaColorFromDevice, 7, 7},
        {device::PrepunchedFromDevice, 0, 0},    {device::PrepunchedFromDevice, 1, 1},
        {device::PrepunchedFromDevice, 5, 2},    {device::PrepunchedFromDevice, -1, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.map(c.code), c.value) << c.code;
}

TEST(ScreenValues, TheNearestSettingValueWinsAndTheFirstOfEquals) {
    EXPECT_EQ(device::NearestScreenFrequency(118000), 20);  // "120"
    EXPECT_EQ(device::NearestScreenFrequency(110000), 19);  // 1 from "109", 10 from "120"
    EXPECT_EQ(device::NearestScreenFrequency(40999), 0);    // cut to 40
    EXPECT_EQ(device::NearestScreenFrequency(999999), 26);
    // 11.25 is 3.75 away from both neighbours; index 1 is "7.5", so a later value must be strictly
    // nearer to win.
    EXPECT_EQ(device::NearestScreenAngle(11250), 1);  // halfway between "7.5" and "15.0"
    EXPECT_EQ(device::NearestScreenAngle(172500), 23);
    EXPECT_EQ(device::NearestScreenAngle(-5000), 0);
    EXPECT_EQ(device::ScreenDotFromDevice(2), 7);
    EXPECT_EQ(device::ScreenDotFromDevice(21), 20);
    EXPECT_FALSE(device::ScreenDotFromDevice(22).has_value());
    // Code 2 decides alone, while code 3 needs the second argument, of which 2, 3 and 4 give 1, 0
    // and 2.
    EXPECT_EQ(device::ScreeningFromDevice(2, std::nullopt), 3);
    EXPECT_EQ(device::ScreeningFromDevice(3, 2), 1);
    EXPECT_EQ(device::ScreeningFromDevice(3, 3), 0);
    EXPECT_EQ(device::ScreeningFromDevice(3, 4), 2);
    EXPECT_FALSE(device::ScreeningFromDevice(3, 5).has_value());
    EXPECT_FALSE(device::ScreeningFromDevice(3, std::nullopt).has_value());
    EXPECT_FALSE(device::ScreeningFromDevice(1, 2).has_value());
}

}  // namespace
