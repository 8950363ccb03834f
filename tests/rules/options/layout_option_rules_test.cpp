// The options that go with a layout: booklet blank sheets, chapters, the
// back-side image shift and divided output.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::RuleCase;

// Switching blank sheets on works through the layout. With Layout at None the job becomes a
// Booklet, and the booklet's own rule then takes NUpCount from 4 to 1 and Duplex to True, in the
// order the changed list gives. The other direction is not symmetrical: switching blank sheets off
// leaves both Booklet and Duplex as they were.
TEST(SetBookletBlankInsertion, BlankSheetsMakeTheJobABooklet) {
    // A diff row holds a field, its value before the call and its value after. Fields the start
    // leaves out count at their defaults, which is why Layout begins at None and
    // BookletBlankInsertion at False.
    const RuleCase cases[] = {
        {"blank sheets without a layout make a two-sided single-up booklet",
         {{"PageSize", "A4"}, {"NUpCount", "4"}, {"Duplex", "False"}},
         {"BookletBlankInsertion", "True"},
         {{"Layout", "None", "Booklet"},
          {"Duplex", "False", "True"},
          {"NUpCount", "4", "1"},
          {"BookletBlankInsertion", "False", "True"}},
         {"BookletBlankInsertion", "Layout", "NUpCount", "Duplex"}},
        {"no blank sheets leave the layout",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"Duplex", "True"}, {"BookletBlankInsertion", "True"}},
         {"BookletBlankInsertion", "False"},
         {{"BookletBlankInsertion", "True", "False"}},
         {"BookletBlankInsertion"}},
    };
    ExpectCases(cases);
}

TEST(SetChapterMode, ChaptersNeedTwoSidesAndExcludeBoundAndTwoInOneLayouts) {
    // The second and third cases start with Duplex at True, so the two-sided rule has nothing to
    // do and ChapterMode stands alone in the changed list. In the third, Layout is marked as
    // already being set, which keeps the chapter rule from resetting it, so the booklet survives.
    const RuleCase cases[] = {
        {"chapters end a 2in1 layout and print two-sided",
         {{"PageSize", "A4"}, {"Layout", "2in1"}, {"Duplex", "False"}},
         {"ChapterMode", "True"},
         {{"Layout", "2in1", "None"}, {"Duplex", "False", "True"}, {"ChapterMode", "False", "True"}},
         {"ChapterMode", "Layout", "Duplex"}},
        {"chapters keep a repeat layout and a Z-fold",
         {{"PageSize", "A4"}, {"Layout", "2Repeat"}, {"Duplex", "True"}, {"Fold", "ZFold1"}},
         {"ChapterMode", "True"},
         {{"ChapterMode", "False", "True"}},
         {"ChapterMode"}},
        {.title = "chapters without a layout being set keep it",
         .start = {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"Duplex", "True"}},
         .call = {"ChapterMode", "True"},
         .diff = {{"ChapterMode", "False", "True"}},
         .changed = {"ChapterMode"},
         .alsoInProgress = {"Layout"}},
        {"no chapters change nothing else",
         {{"PageSize", "A4"}, {"Layout", "2in1"}, {"ChapterMode", "True"}},
         {"ChapterMode", "False"},
         {{"ChapterMode", "True", "False"}},
         {"ChapterMode"}},
    };
    ExpectCases(cases);
}

TEST(SetShiftFrontBack, ABackSideShiftNeedsTwoSidesAndTheDriversShift) {
    // Switching the shift on sets Duplex first and ImageShiftType second. Switching it off takes
    // HorizontalShiftBack from -50000 to 0. The vertical shift is already 0, so its setter is not
    // called and it must not appear in the changed list.
    const RuleCase cases[] = {
        {"a back-side shift prints two-sided with the driver's shift",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"ImageShiftType", "PrinterSettings"}},
         {"ShiftFrontBack", "True"},
         {{"Duplex", "False", "True"},
          {"ImageShiftType", "PrinterSettings", "DriverSettings"},
          {"ShiftFrontBack", "False", "True"}},
         {"ShiftFrontBack", "Duplex", "ImageShiftType"}},
        {"no back-side shift clears a horizontal shift and leaves a vertical one at 0 alone",
         {{"PageSize", "A4"}, {"ShiftFrontBack", "True"}, {"HorizontalShiftBack", "-50000"}},
         {"ShiftFrontBack", "False"},
         {{"ShiftFrontBack", "True", "False"}, {"HorizontalShiftBack", "-50000", "0"}},
         {"ShiftFrontBack", "HorizontalShiftBack"}},
    };
    ExpectCases(cases);
}

TEST(SetDivideOutput, DividedOutputIsStapledAndSorted) {
    // Staples are only added where there are none: None becomes 2StaplesNormal, while 1Staple
    // stays. Collate moves from Group to Sort, and a job that leaves Collate at its default gets
    // no call to that setter.
    const RuleCase cases[] = {
        {"divided output staples an unstapled job and sorts a grouped one",
         {{"PageSize", "A4"}, {"Collate", "Group"}},
         {"DivideOutput", "True"},
         {{"Staple", "None", "2StaplesNormal"}, {"Collate", "Group", "Sort"}, {"DivideOutput", "False", "True"}},
         {"DivideOutput", "Staple", "Collate"}},
        {"a stapled job keeps its staples",
         {{"PageSize", "A4"}, {"Staple", "1Staple"}},
         {"DivideOutput", "True"},
         {{"DivideOutput", "False", "True"}},
         {"DivideOutput"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
