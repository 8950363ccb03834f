/*
 * Checks how backslash escapes in a stored text become the characters shown. ExpandEscapes changes
 * the text in place, so each row works on a copy.
 */
#include "installer/wizard/lng_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExpandEscapes, FollowsTheEscapeRulesInOneScan) {
    // Up to three digits are taken: \x7FFF gives 07FF and a plain F, and \1234 gives S and 4. A
    // character of value zero is dropped. An unknown escape loses only its backslash. A backslash
    // that was itself produced starts no new escape, so \x5c\x41 ends as \A.
    const struct {
        std::u16string stored;
        std::u16string shown;
    } cases[] = {
        {uR"(Example: \\\\printername\\queue)", uR"(Example: \\printername\queue)"},
        {uR"(C:\\Drivers)", uR"(C:\Drivers)"},
        {uR"(ends in one \)", uR"(ends in one \)"},
        {uR"(\x41)", u"A"},
        {uR"(\X41)", u"A"},
        {uR"(\101)", u"A"},
        {uR"(\x)", u"x"},
        {uR"(\xg)", u"xg"},
        {uR"(\q)", u"q"},
        {uR"(\0)", u""},
        {uR"(a\0b)", u"ab"},
        {uR"(\x4g)", u"\x0004g"},
        {uR"(\"quoted\" and \')", uR"("quoted" and ')"},
        {uR"(\a\b\f\n\r\t\v)", u"\a\b\f\n\r\t\v"},
        {uR"(\x7FFF)",
         u"\x07FF"
         u"F"},
        {uR"(\1234)", u"S4"},
        {uR"(\777)", u"\x01FF"},
        {uR"(\8)", u"8"},
        {uR"(\x000\x00)", u""},
        {uR"(\x5c\x41)", uR"(\A)"},
        {uR"(\\x41)", uR"(\x41)"},
        {uR"(\\\\)", uR"(\\)"},
        {u"", u""},
        {u"no escapes", u"no escapes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &c - cases);
        std::u16string text = c.stored;
        installer::ExpandEscapes(text);
        EXPECT_EQ(text, c.shown);
    }
}

}  // namespace
