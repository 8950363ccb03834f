// The print sides of a ring-bound job and the print position: each fits
// the sheet to the side or position chosen.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::RuleCase;

// Setting either side or the position can move TargetPaperSize as a second step, which is why the
// target follows the option in the changed lists. The cases without a ring binding, with PageSize
// in progress and with the position Middle each show one condition that stops this step.
TEST(PrintSideSetters, TheSheetIsFittedOnlyForARingBindingAndAPositionOffTheMiddle) {
    // The case with PageSize in progress repeats the first one exactly, so A4 there and Auto here
    // differ only through that entry. PrintedSideLast is set to Outside with no first side given,
    // and the A5 job still gets A4. For the position, A4 with full bleed goes to TNA4W on Left,
    // while a move from Right back to Middle leaves the target at Auto.
    const RuleCase cases[] = {
        {"a first side inside of a ring binding on A5 takes an A4 target",
         {{"PageSize", "A5"}, {"RingBinding", "True"}, {"PrintedSideFirst", "Outside"}},
         {"PrintedSideFirst", "Inside"},
         {{"TargetPaperSize", "Auto", "A4"}, {"PrintedSideFirst", "Outside", "Inside"}},
         {"PrintedSideFirst", "TargetPaperSize"}},
        {"the last side re-checks the first side's sheet the same way",
         {{"PageSize", "A5"}, {"RingBinding", "True"}, {"PrintedSideLast", "Inside"}},
         {"PrintedSideLast", "Outside"},
         {{"TargetPaperSize", "Auto", "A4"}, {"PrintedSideLast", "Inside", "Outside"}},
         {"PrintedSideLast", "TargetPaperSize"}},
        {"without a ring binding only the side changes",
         {{"PageSize", "A5"}, {"PrintedSideFirst", "Outside"}},
         {"PrintedSideFirst", "Inside"},
         {{"PrintedSideFirst", "Outside", "Inside"}},
         {"PrintedSideFirst"}},
        {.title = "a paper size being set keeps the target",
         .start = {{"PageSize", "A5"}, {"RingBinding", "True"}, {"PrintedSideFirst", "Outside"}},
         .call = {"PrintedSideFirst", "Inside"},
         .diff = {{"PrintedSideFirst", "Outside", "Inside"}},
         .changed = {"PrintedSideFirst"},
         .alsoInProgress = {"PageSize"}},
        {"a position on the left takes the wide variant of the page",
         {{"PageSize", "A4"}, {"FullBleed", "True"}},
         {"PrintPosition", "Left"},
         {{"TargetPaperSize", "Auto", "TNA4W"}, {"PrintPosition", "Middle", "Left"}},
         {"PrintPosition", "TargetPaperSize"}},
        {"a position in the middle only changes the position",
         {{"PageSize", "A4"}, {"PrintPosition", "Right"}},
         {"PrintPosition", "Middle"},
         {{"PrintPosition", "Right", "Middle"}},
         {"PrintPosition"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
