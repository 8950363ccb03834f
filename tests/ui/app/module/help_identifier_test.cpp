/*
 * Checks a copy function that returns the length needed, terminator included, whatever the
 * buffer's size.
 */
#include "ui/app/module/help_identifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(HelpIdentifier, ReportsTheNeededLengthAndCopiesWhatFits) {
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"fold.htm", nullptr, 0), 9);
    WCHAR buffer[6];
    // The x filling reveals which units a call wrote. With room for 4, three letters and the
    // terminator fit, and buffer[4] stays x.
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"fold.htm", buffer, 4), 9);
    EXPECT_EQ(std::u16string(buffer), u"fol");
    EXPECT_EQ(buffer[4], u'x');
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"ab", buffer, 6), 3);
    // Unused room is filled with zeros up to the given size.
    EXPECT_TRUE(std::equal(buffer, buffer + 6, std::u16string(u"ab\0\0\0\0", 6).begin()));
    std::fill(std::begin(buffer), std::end(buffer), u'x');
    EXPECT_EQ(kestrum::CopyHelpIdentifier(u"ab", buffer, 0), 3);
    EXPECT_EQ(buffer[0], u'x');
}

}  // namespace
