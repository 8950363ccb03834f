/*
 * Checks which characters the numbered kinds of SharedKindFilter keep and drop. A table pairs each
 * kind from 0 to 13 with sample characters, tried one at a time through Refuses and together
 * through Filter. The other tests cover full-width digits, characters above the basic plane, kinds
 * without a table entry and the effect of the filter's style field.
 */
#include "ui/controls/model/validator_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kestrum::SharedKindFilter;

TEST(SharedKindFilter, EachKindRefusesExactlyItsCharacters) {
    struct Case {
        int kind;
        std::u16string accepted;
        std::u16string refused;
    };
    const Case cases[] = {
        {0, u"a b/'\\", u"\"\r\n"},
        {1, u"a b.-_", u"(\"\r\n/[]:+|<>=;,*?\\')"},
        {2, u"a b.()=", u"\t\r\n\"'*,/:;<>?\\|~"},
        {3, u"azAZ09", u" -_.\""},
        {4, u"aZ9 ", u"-_.\""},
        {5, u"09-;, ", u"a.+"},
        {6, u" !\"#\\~azAZ09", u"\u00E9\t"},
        {7, u" !#\\~", u"\""},
        {8, u"!\"#\\~", u" "},
        {9, u"!#\\~", u" \""},
        {10, u"0123456789", u"-.a "},
        {11, u"09-.,", u"+a "},
        {12, u"!$%&()*+,-./:;<=>?@[]^_`{|}~aZ0", u" \"#'\\"},
        {13, u"!\"#'~", u" \\"},
    };
    for (const Case& c : cases) {
        const kestrum::CharacterFilter filter = SharedKindFilter(c.kind);
        for (char16_t unit : c.accepted) EXPECT_FALSE(filter.Refuses(unit)) << c.kind << " " << int{unit};
        for (char16_t unit : c.refused) EXPECT_TRUE(filter.Refuses(unit)) << c.kind << " " << int{unit};
        // Joining both samples shows that Filter drops what Refuses rejects and keeps the rest in
        // order; for kind 10, the ten digits come back without "-.a ".
        EXPECT_EQ(filter.Filter(c.accepted + c.refused), c.accepted) << c.kind;
    }
}

TEST(SharedKindFilter, AllowedSetsCountFullWidthFormsAsAscii) {
    const kestrum::CharacterFilter digits = SharedKindFilter(10);
    EXPECT_FALSE(digits.Refuses(u'\uFF11'));
    EXPECT_TRUE(digits.ContainsOnlyAllowed(u"\uFF11\u0662"));
    // Filter also rewrites what it keeps: the full-width 1 and the Arabic-Indic 2 come out as
    // ASCII digits, while x is dropped.
    EXPECT_EQ(digits.Filter(u"\uFF11x\u0662"), u"12");
    // A forbidden set sees the code units as they are.
    EXPECT_EQ(SharedKindFilter(0).Filter(u"\u201Da\""), u"\u201Da");
}

TEST(SharedKindFilter, KindTwoRefusesCharactersAboveTheBasicPlane) {
    const kestrum::CharacterFilter filter = SharedKindFilter(2);
    // Both halves of a surrogate pair have to go, since one left behind would be broken UTF-16.
    EXPECT_EQ(filter.Filter(u"a\U0001F600b\U00010000"), u"ab");
    EXPECT_EQ(SharedKindFilter(0).Filter(u"a\U0001F600"), u"a\U0001F600");
}

TEST(SharedKindFilter, KindsOutsideTheTableFilterNothing) {
    for (int kind : {14, 15, -1, 1000}) {
        const kestrum::CharacterFilter filter = SharedKindFilter(kind);
        EXPECT_EQ(filter.Filter(u"\"\r\n\U0001F600"), u"\"\r\n\U0001F600") << kind;
        EXPECT_FALSE(filter.Refuses(u'"')) << kind;
    }
}

TEST(CharacterFilter, AStyleWithNeitherListHandlesNothing) {
    kestrum::CharacterFilter filter = SharedKindFilter(10);
    filter.style = 0x1;
    EXPECT_FALSE(filter.Handles());
    EXPECT_EQ(filter.Filter(u"a\uFF11"), u"a\uFF11");
    // Style 0 no longer limits the text to digits, as the a stays, but the full-width 1 still
    // becomes ASCII.
    filter.style = 0;
    EXPECT_TRUE(filter.Handles());
    EXPECT_EQ(filter.Filter(u"a\uFF11"), u"a1");
}

}  // namespace
