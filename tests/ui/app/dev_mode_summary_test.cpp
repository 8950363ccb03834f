#include <gtest/gtest.h>

#include <cstring>

#include "settings/platform/locale_defaults.h"
#include "ui/interface/dev_mode_summary.h"

namespace {

TEST(DevModeSummary, KeepsItsFieldsAtTheirOffsetsLittleEndian) {
    summary::DevModeSummary block;
    block.SetFields(0x10202);
    block.SetPaperCode(0x7FFF);
    block.SetCustomHeight(0x01020304);
    block.SetFormName(std::u16string(70, u'F'));
    const std::uint8_t* bytes = block.Bytes();
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes[4], 0xFF);
    EXPECT_EQ(bytes[5], 0x7F);
    EXPECT_EQ(bytes[154], 0x04);
    EXPECT_EQ(bytes[157], 0x01);
    EXPECT_EQ(bytes[16], 'F');
    EXPECT_EQ(bytes[16 + 2 * 63], 'F');
    EXPECT_EQ(bytes[16 + 2 * 64], 0);
    EXPECT_EQ(block.FormName(), std::u16string(64, u'F'));
}

TEST(DevModeSummary, DefaultsToTheLocalesPaperFromTheFormSource) {
    summary::DevModeSummary block;
    summary::InitDevModeSummary(block);
    EXPECT_EQ(block.Fields(), 0x202u);
    EXPECT_EQ(block.DefaultSource(), 15u);
    struct Expected {
        std::int32_t paperId;
        std::uint32_t code;
        std::uint32_t width;
        std::uint32_t height;
    };
    const Expected expected[] = {{17, 1, 2159, 2794}, {12, 5, 2159, 3556}, {0, 8, 2970, 4200}, {1, 9, 2100, 2970}};
    for (const Expected& paper : expected) {
        if (paper.paperId != settings::LocaleDefaultPageSize()) continue;
        EXPECT_EQ(block.PaperCode(), paper.code);
        EXPECT_EQ(block.CustomWidth(), paper.width);
        EXPECT_EQ(block.CustomHeight(), paper.height);
    }
}

TEST(NearestDmPaperCode, TakesAnExactSizeFirstThenTheClosestAreaWithinAMillimetre) {
    EXPECT_EQ(summary::NearestDmPaperCode(2100, 2970), 9u);      // A4
    EXPECT_EQ(summary::NearestDmPaperCode(2159, 2794), 1u);      // Letter, the lowest of its codes
    EXPECT_EQ(summary::NearestDmPaperCode(2105, 2975), 9u);      // within 1 mm of A4
    EXPECT_EQ(summary::NearestDmPaperCode(2120, 2970), 256u);    // 2 mm off
}

}  // namespace
