#include "settings/paper/paper_names.h"

#include <gtest/gtest.h>

#include <vector>

#include "settings/localisation/default_language.h"

namespace settings {
namespace {

// Names of one paper differ between languages; no two papers share a name.
TEST(FindPaperIdByName, FindsAPaperByItsNameInAnyLanguage) {
    struct Case {
        const char16_t* name;
        std::int32_t expected;
    };
    const Case cases[] = {
        {u"A4", 1},
        {u"Letter Tab", 33},                            // English
        {u"Lettre \u00E0 onglets", 33},                 // French
        {u"\uB808\uD130 \uD0ED \uC6A9\uC9C0", 33},      // Korean
        {u"Carta", 17},                                 // Spanish
        {u"\u30EC\u30BF\u30FC\u30BF\u30D6\u7D19", 36},  // Japanese: no language index reads that column
        {u"letter tab", 36},                            // letter case matters
        {u"", 36},                                      // no paper has an empty name
        {u"\xD800", 36},                                // cannot be converted, so empty
        {u"Poster", 36},
    };
    for (const Case& c : cases) EXPECT_EQ(FindPaperIdByName(c.name), c.expected) << c.expected;
}

TEST(PickPaperIdByName, ChoosesAmongTheCandidatesInListOrder) {
    const std::vector<std::int32_t> legalOrFanFold = {12, 14};
    EXPECT_EQ(PickPaperIdByName(u"", legalOrFanFold), 12);
    EXPECT_EQ(PickPaperIdByName(u"", {}), 36);
    EXPECT_EQ(PickPaperIdByName(u"Legal", {}), 36);
    EXPECT_EQ(PickPaperIdByName(u"Letter", legalOrFanFold), 36);  // not a candidate
    const std::vector<std::int32_t> withInvalid = {36, -1, 40, 17, 17};
    EXPECT_EQ(PickPaperIdByName(u"Letter", withInvalid), 17);
    EXPECT_EQ(PickPaperIdByName(u"", withInvalid), 36);  // the first candidate, whatever it is
}

TEST(FindPaperIdBySizePt, ANameDecidesBetweenEquallyCloseSizesOnly) {
    // 647.5 x 792 pt lies exactly between "9x11" (648) and "TNLetterTab" (647).
    EXPECT_EQ(FindPaperIdBySizePt(647.5, 792, u""), 11);
    EXPECT_EQ(FindPaperIdBySizePt(647.5, 792, u"Letter Tab"), 33);
    EXPECT_EQ(FindPaperIdBySizePt(647.5, 792, u"A4"), 11);
    // At 648 pt "TNLetterTab" is farther by area: its name does not bring it back.
    EXPECT_EQ(FindPaperIdBySizePt(648, 792, u"Letter Tab"), 11);
    EXPECT_EQ(FindPaperIdBySizePt(597, 842, u"A4"), 36);
}

TEST(FindPaperIdBySize, MeasuresInTheGivenUnit) {
    EXPECT_EQ(FindPaperIdBySize(2100000, 2970000, 10000, u"A4"), 1);
    EXPECT_EQ(FindPaperIdBySize(2100000, 2970000, 10000, u"Letter"), 1);
    EXPECT_EQ(FindPaperIdBySize(2286000, 2794000, 10000, u"Letter Tab"), 11);  // 9 x 11 inches is 648 x 792 pt
}

// The tests below depend on the process's default language, read once.
// They are disabled in the ordinary run and run in processes of their own
// with a locale environment (tests/CMakeLists.txt).

TEST(DISABLED_GermanUser, SpeaksGermanAndStillFindsEnglishNames) {
    EXPECT_EQ(DefaultLanguageIndex(), 1);
    EXPECT_EQ(FindPaperIdByName(u"Letter Register"), 33);
    EXPECT_EQ(FindPaperIdByName(u"Letter Tab"), 33);
}

TEST(DISABLED_GermanUserWithEnglishInterface, SpeaksTheInterfaceLanguage) { EXPECT_EQ(DefaultLanguageIndex(), 0); }

TEST(DISABLED_HongKongUser, ReadsTraditionalChinese) { EXPECT_EQ(DefaultLanguageIndex(), 5); }

}  // namespace
}  // namespace settings
