/*
 * Checks that filtering page range text keeps only ASCII digits, dash, semicolon, comma and space,
 * in their order.
 */
#include "settings/util/page_range_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace settings {
namespace {

TEST(FilterPageRangeCharacters, KeepsDigitsSeparatorsAndSpaceOnly) {
    struct Case {
        std::u32string text;
        std::u32string expected;
    };
    const Case cases[] = {
        {U"0123456789-;, ", U"0123456789-;, "},
        {U"1-3; 5,x7\t\u00E49", U"1-3; 5,79"},
        {U"1.5 / 2:3", U"15  23"},
        {U"\u0661\uFF12\U0001F600", U""},  // digits of other scripts are not page numbers
        {U"", U""},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterPageRangeCharacters(c.text), c.expected);
}

}  // namespace
}  // namespace settings
