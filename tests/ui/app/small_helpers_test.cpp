/*
 * Pins down the edge cases of two small helpers, a bounded text comparison and a copy into a
 * caller's buffer that reports the length needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ui/app/help_identifier.h"
#include "ui/app/printer_driver_app.h"

namespace {

TEST(ShortTextDiffers, ComparesUpToTheTerminatorWithinNineBytes) {
    const char eight[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '\0'};
    const char eightAgain[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', '\0'};
    const char nine[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
    const char nineAgain[9] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I'};
    const char other[9] = {'A', 'B', 'X', '\0'};
    EXPECT_FALSE(kestrum::ShortTextDiffers(eight, eightAgain));
    // Nine equal bytes without a terminator count as different, as do a null pointer and the same
    // array passed twice.
    EXPECT_TRUE(kestrum::ShortTextDiffers(nine, nineAgain));
    EXPECT_TRUE(kestrum::ShortTextDiffers(eight, other));
    EXPECT_TRUE(kestrum::ShortTextDiffers(eight, eight));
    EXPECT_TRUE(kestrum::ShortTextDiffers(nullptr, eight));
}

// The result counts the terminator, so "fold.htm" needs 9 whatever the buffer holds. With room for
// 4, "fol" and a terminator are written and buffer[4] stays untouched; spare room is filled with
// zeros, and a size of 0 writes nothing.
TEST(HelpIdentifier, ReportsTheNeededLengthAndCopiesWhatFits) {
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"fold.htm", nullptr, 0), 9);
    WCHAR buffer[6];
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"fold.htm", buffer, 4), 9);
    EXPECT_EQ(std::u16string(buffer), u"fol");
    EXPECT_EQ(buffer[4], u'x');
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"ab", buffer, 6), 3);
    EXPECT_TRUE(std::equal(buffer, buffer + 6, std::u16string(u"ab\0\0\0\0", 6).begin()));
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"ab", buffer, 0), 3);
    EXPECT_EQ(buffer[0], u'x');
}

}  // namespace
