/*
 * Checks which paper classes each feature's rule table refuses and how the installed units pick
 * the table. TableOf turns a Units value into installed options and asks for the table, RuleOf
 * looks up one class in it, and ListedClasses walks it to the closing row of class 0. A class
 * without a row comes back as nullopt, which the tests read as no refusal. Leaving the units out
 * passes a null options pointer, a different input from a Units value of all zeros.
 */
#include "settings/paper/paper_rule_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "settings/record/installable_options.h"

namespace settings {
namespace {

// Classes by paper name.
constexpr std::int32_t kA3 = 1, kA4 = 2, kA5 = 3, kISOB5 = 7, kStatement = 19, kPostcard = 20, kTNStatementW = 31,
                       kTNA4Tab1 = 32, kTNA4Tab2 = 33, kTNLetterTab = 34, kCustom = kCustomPaperClass;
// Inclusive bounds of the consecutive wide classes; kTNStatementW (31) is the last of them.
constexpr std::int32_t kFirstWide = 21, kLastWide = 31;

// The units that choose among tables.
struct Units {
    std::uint8_t stapler = 0;
    std::uint8_t punchUnit = 0;
    std::uint8_t multiFolder = 0;
    std::uint8_t stacker = 0;
    std::uint8_t saddleStitcher = 0;
};

// Known is set even when each unit is 0, so Units{} still passes a non-null options object with
// that entry filled in.
InstallableOptions OptionsWith(const Units& units) {
    InstallableOptions options;
    options.Set(InstalledUnit::Known, 1);
    options.Set(InstalledUnit::Stapler, units.stapler);
    options.Set(InstalledUnit::PunchUnit, units.punchUnit);
    options.Set(InstalledUnit::MultiFolder, units.multiFolder);
    options.Set(InstalledUnit::Stacker, units.stacker);
    options.Set(InstalledUnit::SaddleStitcher, units.saddleStitcher);
    return options;
}

// The options object is gone when this returns, yet callers walk the rows and compare the pointers
// afterwards. The tables must therefore outlive the options they were chosen by.
const PaperRuleRow* TableOf(PaperFeature code, const std::optional<Units>& units) {
    if (!units) return PaperRuleTable(nullptr, code);
    const InstallableOptions options = OptionsWith(*units);
    return PaperRuleTable(&options, code);
}

// Without units: no installed options at all.
std::optional<std::int32_t> RuleOf(PaperFeature code, std::int32_t paperClass,
                                   const std::optional<Units>& units = std::nullopt) {
    const PaperRuleRow* row = FindPaperRuleRow(TableOf(code, units), paperClass);
    return row == nullptr ? std::nullopt : std::optional<std::int32_t>(row->rule);
}

// Needs a table that ends with a row of class 0, as the loop has no other bound. The set hides a
// class listed twice, so duplicates are checked separately in the sweep over the tables.
std::set<std::int32_t> ListedClasses(PaperFeature code, const std::optional<Units>& units = std::nullopt) {
    std::set<std::int32_t> classes;
    for (const PaperRuleRow* row = TableOf(code, units); row->paperClass != 0; ++row) {
        classes.insert(row->paperClass);
    }
    return classes;
}

// Inputs for the sweep over the tables. The stacker and the saddle stitcher appear with two values
// because the value, not just its presence, can change the table. A value that selects a new table
// has to be added here, or the sweep misses that table.
const std::vector<std::optional<Units>> kUnitVariants = {
    std::nullopt,
    Units{},
    Units{.stapler = 1},
    Units{.punchUnit = 1},
    Units{.punchUnit = 4, .multiFolder = 1},
    Units{.multiFolder = 2},
    Units{.stacker = 2},
    Units{.stacker = 6},
    Units{.saddleStitcher = 1},
    Units{.saddleStitcher = 2},
};

TEST(PaperRuleTable, EveryTableListsEachClassOnceWithAKnownRuleAndNoBounds) {
    // The range runs past the features at both ends (-1 and 33 are no features), so such codes
    // must also give a table that can be walked.
    for (PaperFeature code = -1; code <= 34; ++code) {
        for (const std::optional<Units>& units : kUnitVariants) {
            std::set<std::int32_t> seen;
            const PaperRuleRow* row = TableOf(code, units);
            // Fatal, because the loop below would read through a null pointer.
            ASSERT_NE(row, nullptr);
            for (; row->paperClass != 0; ++row) {
                EXPECT_TRUE(row->paperClass >= 1 && row->paperClass <= kCustom) << code;
                EXPECT_TRUE(seen.insert(row->paperClass).second) << code << " lists " << row->paperClass << " twice";
                EXPECT_TRUE(row->rule >= 0 && row->rule <= 2) << code;
                // The OR of the four bounds is 0 only if each of them is 0.
                EXPECT_EQ(row->minFirst | row->minSecond | row->maxFirst | row->maxSecond, 0u) << code;
            }
        }
    }
}

TEST(PaperRuleTable, TwoStaplesRefuseByFeedDirection) {
    const PaperFeature twoStaples = paper_feature::kTwoStaples;
    // A4 has no row and is taken in both directions, A3 and A5 are refused in one direction each,
    // and a postcard in both.
    EXPECT_EQ(RuleOf(twoStaples, kA4), std::nullopt);
    EXPECT_EQ(RuleOf(twoStaples, kA3), kPaperRefusedLongEdgeFirst);
    EXPECT_EQ(RuleOf(twoStaples, kA5), kPaperRefusedShortEdgeFirst);
    EXPECT_EQ(RuleOf(twoStaples, kPostcard), kPaperRefused);
    EXPECT_EQ(RuleOf(twoStaples, kCustom), std::nullopt);
}

TEST(PaperRuleTable, CustomSheetsAreRefusedExactlyWhereATableListsThem) {
    for (PaperFeature code : {2, 12, 15, 16, 17, 18, 31}) EXPECT_EQ(RuleOf(code, kCustom), kPaperRefused) << code;
    // Needs a punch unit: without units the two-hole table is empty and would give nullopt.
    EXPECT_EQ(RuleOf(paper_feature::kTwoHolePunch, kCustom, Units{.punchUnit = 1}), kPaperRefused);
    for (PaperFeature code : {0, 1, 6, 7, 14, 19, 20, 21, 22, 23})
        EXPECT_EQ(RuleOf(code, kCustom), std::nullopt) << code;
}

TEST(PaperRuleTable, OffCenterPrintingTakesOnlyWideAndCustomSheets) {
    // Walks the classes one by one so that both edges of the wide range are tested: 20 is refused,
    // 21 to 31 have no row, and 32 is refused again.
    for (std::int32_t paperClass = 1; paperClass <= kCustom; ++paperClass) {
        const bool allowed = (paperClass >= kFirstWide && paperClass <= kLastWide) || paperClass == kCustom;
        EXPECT_EQ(RuleOf(paper_feature::kOffCenterPrintPosition, paperClass),
                  allowed ? std::nullopt : std::optional<std::int32_t>(kPaperRefused))
            << paperClass;
    }
}

TEST(PaperRuleTable, NoInstalledOptionsActLikeNoUnitsInstalled) {
    for (PaperFeature code = 0; code <= 32; ++code) {
        // Compares pointers, not contents: both inputs must choose the very same table.
        EXPECT_EQ(TableOf(code, std::nullopt), TableOf(code, Units{})) << code;
    }
}

TEST(PaperRuleTable, InstalledUnitsChooseTheTable) {
    using paper_feature::kOffsetOutput;
    using paper_feature::kStackerOutput;
    EXPECT_TRUE(ListedClasses(kOffsetOutput).empty());
    // A stapler brings in a table with the postcard alone, and a stacker of 3 beside it changes
    // nothing. A stacker of 4 chooses a longer table even without a stapler.
    EXPECT_EQ(ListedClasses(kOffsetOutput, Units{.stapler = 1}), (std::set<std::int32_t>{kPostcard}));
    EXPECT_EQ(ListedClasses(kOffsetOutput, Units{.stapler = 1, .stacker = 3}), (std::set<std::int32_t>{kPostcard}));
    EXPECT_EQ(ListedClasses(kOffsetOutput, Units{.stacker = 4}),
              (std::set<std::int32_t>{kStatement, kPostcard, kTNStatementW, kTNA4Tab2}));

    EXPECT_TRUE(ListedClasses(kStackerOutput).empty());
    EXPECT_EQ(ListedClasses(kStackerOutput, Units{.stacker = 1}),
              (std::set<std::int32_t>{kStatement, kPostcard, kTNStatementW, kTNA4Tab2}));
    // The stacker's value matters, not only that it is non-zero: 1 also lists kTNA4Tab2, 5 leaves
    // that class out, and 7 lists nothing.
    EXPECT_EQ(ListedClasses(kStackerOutput, Units{.stacker = 5}),
              (std::set<std::int32_t>{kStatement, kPostcard, kTNStatementW}));
    EXPECT_TRUE(ListedClasses(kStackerOutput, Units{.stacker = 7}).empty());

    for (PaperFeature code :
         {paper_feature::kMultiCenterFolding, paper_feature::kStitching, paper_feature::kMultiCenterFoldingCreased}) {
        EXPECT_EQ(RuleOf(code, kISOB5), kPaperRefused) << code;
        EXPECT_EQ(RuleOf(code, kISOB5, Units{.saddleStitcher = 1}), kPaperRefused) << code;
        // A stitcher value of 2 lifts the refusal, while 1 gives the same answer as no stitcher.
        EXPECT_EQ(RuleOf(code, kISOB5, Units{.saddleStitcher = 2}), std::nullopt) << code;
    }
}

TEST(PaperRuleTable, APunchUnitOutranksAMultiFolder) {
    using paper_feature::kTwoHolePunch;
    EXPECT_TRUE(ListedClasses(kTwoHolePunch).empty());
    for (std::int32_t tab : {kTNA4Tab1, kTNA4Tab2, kTNLetterTab}) {
        // The two tables differ in the rule for tab papers, which shows which one was chosen: full
        // refusal comes from the punch unit, refusal by the short edge from the folder.
        EXPECT_EQ(RuleOf(kTwoHolePunch, tab, Units{.punchUnit = 3, .multiFolder = 1}), kPaperRefused) << tab;
        EXPECT_EQ(RuleOf(kTwoHolePunch, tab, Units{.multiFolder = 1}), kPaperRefusedShortEdgeFirst) << tab;
    }
    EXPECT_TRUE(ListedClasses(paper_feature::kThreeHolePunch, Units{.punchUnit = 5}).empty());
    EXPECT_EQ(RuleOf(paper_feature::kFourHolePunch, kTNA4Tab1, Units{.punchUnit = 2}), kPaperRefused);
    EXPECT_EQ(RuleOf(paper_feature::kFourHolePunch, kTNA4Tab1, Units{.multiFolder = 2}), kPaperRefusedShortEdgeFirst);
}

TEST(PaperRuleTable, CodesOutsideTheFeaturesGetTheEmptyTable) {
    // A stapler and a punch unit are set to show that installed units do not bring rows to such
    // codes.
    for (PaperFeature code : {-1, 33, 1000}) {
        EXPECT_TRUE(ListedClasses(code, Units{.stapler = 1, .punchUnit = 1}).empty()) << code;
    }
}

TEST(PaperRuleTable, BindingSuggestionListsItsTwoFeedDirectionGroups) {
    // The two sets must stay disjoint, because the second test in the loop would overwrite the
    // first one's answer. A class in neither, such as A4 (2), is expected to have no row.
    const std::set<std::int32_t> longEdgeRefused = {1,  21, 4,  24, 6,  26, 20, 8,  9, 10,
                                                    28, 11, 29, 13, 15, 16, 17, 14, 35};
    const std::set<std::int32_t> shortEdgeRefused = {3, 23, 12, 19, 31, 34, 32, 33};
    for (std::int32_t paperClass = 1; paperClass <= kCustom; ++paperClass) {
        std::optional<std::int32_t> expected;
        if (longEdgeRefused.contains(paperClass)) expected = kPaperRefusedLongEdgeFirst;
        if (shortEdgeRefused.contains(paperClass)) expected = kPaperRefusedShortEdgeFirst;
        EXPECT_EQ(RuleOf(paper_feature::kBindingSuggestion, paperClass), expected) << paperClass;
    }
}

}  // namespace
}  // namespace settings
