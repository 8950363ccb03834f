// The page-size and custom-size setters: their paper enforcement, and the
// wide target paper that a narrow page size gives up. Each record starts with
// the full bleed its new sheet asks for, so that the full-bleed sync, which
// runs before the give-up rule, stays quiet.
#include <gtest/gtest.h>

#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Diff;
using testing::Names;

TEST(SetPageSize, ANarrowPageSizeGivesUpAWideTargetPaper) {
    struct Case {
        const char* pageSize;
        const char* target;
        const char* fullBleed;
        Diff diff;
        Names changed;
    };
    const Case cases[] = {
        {"A4",
         "TNA4W",
         "True",
         {{"PageSize", "Letter", "A4"}, {"TargetPaperSize", "TNA4W", "Auto"}},
         {"PageSize", "TargetPaperSize"}},
        {"A4",
         "TNLetterW",
         "True",
         {{"PageSize", "Letter", "A4"}, {"TargetPaperSize", "TNLetterW", "Auto"}},
         {"PageSize", "TargetPaperSize"}},
        {"A4", "A3", "False", {{"PageSize", "Letter", "A4"}}, {"PageSize"}},
        {"TNA3W", "TNA4W", "False", {{"PageSize", "Letter", "TNA3W"}}, {"PageSize"}},
        {"#36", "TNA4W", "True", {{"PageSize", "Letter", "#36"}}, {"PageSize"}},
        {"Letter", "TNA4W", "True", {{"TargetPaperSize", "TNA4W", "Auto"}}, {"PageSize", "TargetPaperSize"}},
    };
    for (const Case& c : cases) {
        CoreData record =
            testing::RecordWith({{"PageSize", "Letter"}, {"TargetPaperSize", c.target}, {"FullBleed", c.fullBleed}});
        const testing::Outcome outcome = testing::Change(record, {"PageSize", c.pageSize});
        EXPECT_EQ(outcome.diff, c.diff) << c.pageSize << " over " << c.target;
        EXPECT_EQ(outcome.changed, c.changed) << c.pageSize << " over " << c.target;
        EXPECT_EQ(outcome.inProgressAfter, Names{"PageSize"});
    }
}

TEST(SetPageSize, AWideTargetPaperInProgressStays) {
    CoreData record =
        testing::RecordWith({{"PageSize", "Letter"}, {"TargetPaperSize", "TNA4W"}, {"FullBleed", "True"}});
    const testing::Outcome outcome = testing::Change(record, {"PageSize", "A4"}, nullptr, {"TargetPaperSize"});
    EXPECT_EQ(outcome.diff, (Diff{{"PageSize", "Letter", "A4"}}));
    EXPECT_EQ(outcome.changed, Names{"PageSize"});
}

TEST(CustomSizeSetters, AHeightAloneRecordsOnlyItselfAndAWidthRunsTheSheetsRules) {
    CoreData record = testing::RecordWith({{"PageSize", "#36"}});
    const testing::Outcome height = testing::Change(record, {"CustomPageSizeHeight", "2970000"});
    EXPECT_EQ(height.changed, Names{"CustomPageSizeHeight"});
    EXPECT_EQ(height.diff.size(), 1u);
    EXPECT_EQ(height.inProgressAfter, Names{"CustomPageSizeHeight"});
    // A custom sheet leaves the automatic tray choice for the first tray, and
    // the sheet's full bleed follows.
    const testing::Outcome width = testing::Change(record, {"CustomTargetPaperSizeWidth", "2100000"});
    EXPECT_EQ(width.changed, (Names{"CustomTargetPaperSizeWidth", "InputSlot", "FullBleed"}));
}

}  // namespace
}  // namespace settings
