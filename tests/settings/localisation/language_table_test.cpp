#include "settings/localisation/language_table.h"

#include <gtest/gtest.h>

namespace settings {
namespace {

TEST(ChooseUserLanguage, TheInterfaceLanguageWinsUnlessBothShareTheirPrimaryLanguage) {
    EXPECT_EQ(ChooseUserLanguage(0x0407, 0x0409), 0x0409);  // German user, English interface
    EXPECT_EQ(ChooseUserLanguage(0x0809, 0x0409), 0x0809);  // both English: the user's variant
    EXPECT_EQ(ChooseUserLanguage(0x0C04, 0x0804), 0x0C04);
    EXPECT_EQ(ChooseUserLanguage(0x0411, 0x0412), 0x0412);
}

TEST(BuiltInLanguageIndex, MatchesThePrimaryLanguageThenTheSubLanguage) {
    struct Case {
        std::uint16_t languageId;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0x0409, 0},
        {0x1009, 0},
        {0x0809, 0},
        {0x0C09, 0},  // English rows list 1, 4 and 9 only, but no later row is
                      // English
        {0x0407, 1},
        {0x0C07, 1},
        {0x040C, 2},
        {0x0C0C, 2},
        {0x0410, 3},
        {0x040A, 4},
        {0x0C0A, 4},
        {0x0804, 6},
        {0x1004, 6},  // Chinese (PRC, Singapore): the simplified row
        {0x0404, 5},
        {0x0C04, 5},
        {0x1404, 5},  // the other Chinese variants go on to the traditional row
        {0x0412, 7},
        {0x0411, 0},
        {0x0419, 0},
        {0x0000, 0},  // languages without a built-in row
    };
    for (const Case& c : cases) EXPECT_EQ(BuiltInLanguageIndex(c.languageId), c.expected) << std::hex << c.languageId;
}

}  // namespace
}  // namespace settings
