// The perfect-binding sub-options and the mode each calls for.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::RuleCase;

// PerfectBindTrim only fills in a missing mode, PerfectBindTrimSpine replaces Blank and
// 1In1Landscape by 2In1, and PerfectBindDuplex replaces None and Blank by 1In1Portrait. Where the
// mode already fits, the changed list holds the sub-option alone, so a needless call of the mode's
// setter fails the case too.
TEST(PerfectBindOptionSetters, EachOptionCallsForAModeThatGivesIt) {
    // A case that gives no spine trim starts at 100000, as the diffs show. 100001 and 50000 lie on
    // either side of it, the first by a single unit, so a rule that looked only for greater values
    // or allowed a tolerance would fail. The case with PerfectBindMode in progress has the same
    // start and call as the one that ends in 2In1, so only that entry can keep the mode at Blank.
    // The changed lists name the sub-option before the mode it calls for.
    const RuleCase cases[] = {
        {"trimming without perfect binding binds blank",
         {{"PerfectBindMode", "None"}},
         {"PerfectBindTrim", "True"},
         {{"PerfectBindMode", "None", "Blank"}, {"PerfectBindTrim", "False", "True"}},
         {"PerfectBindTrim", "PerfectBindMode"}},
        {"trimming keeps a mode that is set",
         {{"PerfectBindMode", "1In1Portrait"}},
         {"PerfectBindTrim", "True"},
         {{"PerfectBindTrim", "False", "True"}},
         {"PerfectBindTrim"}},
        {"the standard spine trim keeps a blank binding",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTrimSpine", "0"}},
         {"PerfectBindTrimSpine", "100000"},
         {{"PerfectBindTrimSpine", "0", "100000"}},
         {"PerfectBindTrimSpine"}},
        {"another spine trim binds a blank binding 2-in-1",
         {{"PerfectBindMode", "Blank"}},
         {"PerfectBindTrimSpine", "100001"},
         {{"PerfectBindMode", "Blank", "2In1"}, {"PerfectBindTrimSpine", "100000", "100001"}},
         {"PerfectBindTrimSpine", "PerfectBindMode"}},
        {"another spine trim binds a 1-in-1 landscape binding 2-in-1",
         {{"PerfectBindMode", "1In1Landscape"}},
         {"PerfectBindTrimSpine", "50000"},
         {{"PerfectBindMode", "1In1Landscape", "2In1"}, {"PerfectBindTrimSpine", "100000", "50000"}},
         {"PerfectBindTrimSpine", "PerfectBindMode"}},
        {.title = "another spine trim leaves a mode that is being set",
         .start = {{"PerfectBindMode", "Blank"}},
         .call = {"PerfectBindTrimSpine", "100001"},
         .diff = {{"PerfectBindTrimSpine", "100000", "100001"}},
         .changed = {"PerfectBindTrimSpine"},
         .alsoInProgress = {"PerfectBindMode"}},
        {"two-sided body pages bind 1-in-1 portrait instead of no binding",
         {{"PerfectBindMode", "None"}},
         {"PerfectBindDuplex", "True"},
         {{"PerfectBindMode", "None", "1In1Portrait"}, {"PerfectBindDuplex", "False", "True"}},
         {"PerfectBindDuplex", "PerfectBindMode"}},
        {"two-sided body pages bind 1-in-1 portrait instead of blank",
         {{"PerfectBindMode", "Blank"}},
         {"PerfectBindDuplex", "True"},
         {{"PerfectBindMode", "Blank", "1In1Portrait"}, {"PerfectBindDuplex", "False", "True"}},
         {"PerfectBindDuplex", "PerfectBindMode"}},
        {"two-sided body pages keep 2-in-1",
         {{"PerfectBindMode", "2In1"}},
         {"PerfectBindDuplex", "True"},
         {{"PerfectBindDuplex", "False", "True"}},
         {"PerfectBindDuplex"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
