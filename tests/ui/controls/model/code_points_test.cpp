/*
 * Checks counting in UTF-16 text both ways, from code units to code points and from leading code
 * points back to units.
 */
#include "ui/controls/model/code_points.h"

#include <gtest/gtest.h>

namespace {

using kestrum::CodePointLength;
using kestrum::CodeUnitsOfCodePoints;
using kestrum::kInvalidCodePointLength;

TEST(CodePointLength, CountsASurrogatePairOnceAndRefusesUnpairedSurrogates) {
    EXPECT_EQ(CodePointLength(u""), 0u);
    EXPECT_EQ(CodePointLength(u"abc"), 3u);
    EXPECT_EQ(CodePointLength(u"a\U0001F600b"), 3u);
    EXPECT_EQ(CodePointLength(std::u16string(1, char16_t{0xD83D})), kInvalidCodePointLength);
    EXPECT_EQ(CodePointLength(std::u16string(1, char16_t{0xDE00})), kInvalidCodePointLength);
    EXPECT_EQ(CodePointLength(u"a" + std::u16string(1, char16_t{0xD83D}) + u"b"), kInvalidCodePointLength);
}

TEST(CodeUnitsOfCodePoints, CountsTheUnitsOfTheLeadingCodePoints) {
    const std::u16string text = u"a\U0001F600b";
    EXPECT_EQ(CodeUnitsOfCodePoints(text, 0), 0u);
    EXPECT_EQ(CodeUnitsOfCodePoints(text, 1), 1u);
    // One unit for "a" and two for the pair. A count past the end, such as 9, gives all 4 units.
    EXPECT_EQ(CodeUnitsOfCodePoints(text, 2), 3u);
    EXPECT_EQ(CodeUnitsOfCodePoints(text, 9), 4u);
}

}  // namespace
