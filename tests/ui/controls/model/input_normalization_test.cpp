/*
 * Checks the mapping of typed characters to the ASCII digits, signs, separators and letters they
 * stand for. NormalizedCharacter answers for one character and gives no value where there is no
 * mapping; NormalizeInputText works on a whole text and keeps such characters unchanged.
 */
#include "ui/controls/model/input_normalization.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrum::NormalizedCharacter;
using kestrum::NormalizeInputText;

TEST(NormalizeInputText, TurnsFullWidthAndForeignFormsIntoAscii) {
    EXPECT_EQ(NormalizeInputText(u"\uFF11\uFF12\uFF13"), u"123");
    EXPECT_EQ(NormalizeInputText(u"\u30FC"), u"-");
    EXPECT_EQ(NormalizeInputText(u"A\u3000B"), u"A B");
    EXPECT_EQ(NormalizeInputText(u"\u201Dx\u2019"), u"\"x'");
    // Full-width forms lie 0xFEE0 above their ASCII characters: 0xFF21 less that is 0x41, "A". The
    // two quotes below would fit the same sum, yet they must stay.
    EXPECT_EQ(NormalizeInputText(u"\uFF21\uFF5E"), u"A~");
    // The full-width quotes themselves are not in the table.
    EXPECT_EQ(NormalizeInputText(u"\uFF02\uFF07"), u"\uFF02\uFF07");
    EXPECT_EQ(NormalizeInputText(u"\u00E9\u4E2D"), u"\u00E9\u4E2D");
}

TEST(NormalizeInputText, MapsTheDigitsSignsAndSeparatorsOfOtherScripts) {
    struct Case {
        char16_t from;
        char to;
    };
    // Several entries are the first or last digit of a run, such as 0x0660 and 0x0669, where an
    // error of one in a range would show.
    const Case cases[] = {
        {0x0660, '0'}, {0x0669, '9'}, {0x06F5, '5'}, {0x0966, '0'}, {0x0E59, '9'}, {0x19D0, '0'}, {0x19D9, '9'},
        {0xFF10, '0'}, {0x3007, '0'}, {0x2160, '1'}, {0x2168, '9'}, {0x2170, '1'}, {0x2178, '9'}, {0x2460, '1'},
        {0x2468, '9'}, {0x4E00, '1'}, {0x4E8C, '2'}, {0x56DB, '4'}, {0x4E5D, '9'}, {0x58F1, '1'}, {0x5F10, '2'},
        {0x53C2, '3'}, {0xFF0B, '+'}, {0x2010, '-'}, {0x2015, '-'}, {0xFF70, '-'}, {0x3001, ','}, {0xFF64, ','},
        {0x3002, '.'}, {0xFF61, '.'}, {0xFF1B, ';'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizedCharacter(c.from), c.to) << std::hex << int{c.from};
    }
    // Neither the Roman ten nor the circled ten is a digit.
    EXPECT_FALSE(NormalizedCharacter(0x2169).has_value());
    EXPECT_FALSE(NormalizedCharacter(0x2469).has_value());
}

}  // namespace
