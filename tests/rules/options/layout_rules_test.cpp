// The layout, N-up, orientation and binding setters: what each layout
// withdraws and forces, the orientation of the turning repeat layouts, the
// binding edge of bound books and the single staple that follows the edge.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;

// The changed lists fix the order in which a layout calls the other setters; for a booklet that is
// N-up, duplex, staple, perfect binding. The order matters for the binding edge. With 1StapleRight
// and 2Reverse at the start, both are cleared before the edge is chosen, so the right corner no
// longer counts and Top becomes Left.
TEST(SetLayout, EachLayoutWithdrawsWhatItExcludesAndForcesWhatItNeeds) {
    // Gutter and creep are treated differently by each layout. None takes both to 0, AdhBinding
    // takes only the creep from 20000 to 0 and keeps a gutter of 10000, and Booklet keeps its
    // creep. A value already at 0 gets no setter call, unless that option is itself being set:
    // then Gutter is listed as changed although no diff row exists for it.
    const RuleCase cases[] = {
        {"a booklet is single-up, two-sided, unstapled and not perfect bound; its creep stays",
         {{"PageSize", "A4"}, {"NUpCount", "4"}, {"Staple", "2StaplesWide"}, {"Duplex", "False"},
          {"PerfectBindMode", "2In1"}, {"Creep", "20000"}},
         {"Layout", "Booklet"},
         {{"Layout", "None", "Booklet"},
          {"Duplex", "False", "True"},
          {"NUpCount", "4", "1"},
          {"Staple", "2StaplesWide", "None"},
          {"PerfectBindMode", "2In1", "None"}},
         {"Layout", "NUpCount", "Duplex", "Staple", "PerfectBindMode"}},
        {"no layout forces gutter and creep to 0 and withdraws the booklet's blank sheets",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"Gutter", "10000"}, {"Creep", "20000"},
          {"BookletBlankInsertion", "True"}},
         {"Layout", "None"},
         {{"Layout", "Booklet", "None"},
          {"Gutter", "10000", "0"},
          {"Creep", "20000", "0"},
          {"BookletBlankInsertion", "True", "False"}},
         {"Layout", "Gutter", "Creep", "BookletBlankInsertion"}},
        {"no layout with gutter and creep at 0 calls neither setter",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}},
         {"Layout", "None"},
         {{"Layout", "Booklet", "None"}},
         {"Layout"}},
        {.title = "a gutter being set is forced to 0 all the same",
         .start = {{"PageSize", "A4"}, {"Layout", "Booklet"}},
         .call = {"Layout", "None"},
         .diff = {{"Layout", "Booklet", "None"}},
         .changed = {"Layout", "Gutter"},
         .alsoInProgress = {"Gutter"}},
        {"an adhesive binding forces the creep to 0 and keeps the gutter",
         {{"PageSize", "A4"}, {"Gutter", "10000"}, {"Creep", "20000"}, {"ChapterMode", "True"}, {"Duplex", "True"}},
         {"Layout", "AdhBinding"},
         {{"Layout", "None", "AdhBinding"}, {"Creep", "20000", "0"}, {"ChapterMode", "True", "False"}},
         {"Layout", "Creep", "ChapterMode"}},
        {"a repeat layout keeps chapters; 2in1 withdraws them",
         {{"PageSize", "A4"}, {"ChapterMode", "True"}, {"Duplex", "True"}, {"NUpCount", "2"}},
         {"Layout", "2Repeat"},
         {{"Layout", "None", "2Repeat"}, {"NUpCount", "2", "1"}},
         {"Layout", "NUpCount"}},
        {"2in1 withdraws chapters",
         {{"PageSize", "A4"}, {"ChapterMode", "True"}, {"Duplex", "True"}},
         {"Layout", "2in1"},
         {{"Layout", "None", "2in1"}, {"ChapterMode", "True", "False"}},
         {"Layout", "ChapterMode"}},
        {"a repeat turned at the top needs landscape; the orientation does not set the layout back",
         {{"PageSize", "A4"}, {"Orientation", "Port"}},
         {"Layout", "2RepeatReverseTop"},
         {{"Orientation", "Port", "Land"}, {"Layout", "None", "2RepeatReverseTop"}},
         {"Layout", "Orientation"}},
        {"a repeat turned at a side needs portrait",
         {{"PageSize", "A4"}, {"Orientation", "Land"}},
         {"Layout", "2RepeatReverseRight"},
         {{"Orientation", "Land", "Port"}, {"Layout", "None", "2RepeatReverseRight"}},
         {"Layout", "Orientation"}},
        {"a landscape booklet bound at a side is bound at the top",
         {{"PageSize", "A4"}, {"Orientation", "Land"}, {"Binding", "Left"}, {"Duplex", "True"}},
         {"Layout", "Booklet"},
         {{"Layout", "None", "Booklet"}, {"Binding", "Left", "Top"}},
         {"Layout", "Binding"}},
        {"a portrait booklet bound at the top takes the side the cleared staple and N-up leave: left",
         {{"PageSize", "A4"}, {"Orientation", "Port"}, {"Binding", "Top"}, {"Duplex", "True"},
          {"Staple", "1StapleRight"}, {"NUpCount", "2Reverse"}},
         {"Layout", "Booklet"},
         {{"Layout", "None", "Booklet"},
          {"Binding", "Top", "Left"},
          {"NUpCount", "2Reverse", "1"},
          {"Staple", "1StapleRight", "None"}},
         {"Layout", "NUpCount", "Staple", "Binding"}},
        {.title = "the binding being set keeps its edge",
         .start = {{"PageSize", "A4"}, {"Orientation", "Land"}, {"Binding", "Left"}, {"Duplex", "True"}},
         .call = {"Layout", "Booklet"},
         .diff = {{"Layout", "None", "Booklet"}},
         .changed = {"Layout"},
         .alsoInProgress = {"Binding"}},
    };
    // Layout and orientation can each set the other, so one of them has to stop the round trip.
    // Setting 2RepeatReverseTop on a portrait job sets Orientation to Land, and the orientation
    // rule then finds the layout already being set and leaves it. An edge being set is protected
    // in the same way: with Binding in progress, a landscape booklet keeps Left instead of moving
    // to Top.
    ExpectCases(cases);
}

// A count of 2 sets Layout to None through the layout's own setter, so everything that follows
// from having no layout happens too: gutter 10000 and creep 20000 both go to 0. A count of 1 must
// leave the layout alone, because the layout rules themselves set 1 when they withdraw N-up;
// ending the layout there would undo the caller's choice.
TEST(SetNUpCount, MoreThanOnePageASideEndsTheLayout) {
    // The changed list shows the nesting: the count first, then the layout it ends, then the
    // gutter and creep that the layout clears. In the diff the count comes last, since the rows
    // there do not follow the order of the calls.
    const RuleCase cases[] = {
        {"2-up ends 2in1, and no layout clears gutter and creep",
         {{"PageSize", "A4"}, {"Layout", "2in1"}, {"Gutter", "10000"}, {"Creep", "20000"}},
         {"NUpCount", "2"},
         {{"Layout", "2in1", "None"}, {"Gutter", "10000", "0"}, {"Creep", "20000", "0"}, {"NUpCount", "1", "2"}},
         {"NUpCount", "Layout", "Gutter", "Creep"}},
        {"single-up keeps the layout",
         {{"PageSize", "A4"}, {"Layout", "2in1"}, {"NUpCount", "2"}},
         {"NUpCount", "1"},
         {{"NUpCount", "2", "1"}},
         {"NUpCount"}},
    };
    ExpectCases(cases);
}

// A turning repeat lies at the top or bottom in landscape and at the left or right in portrait, so
// turning the page picks a new layout instead of dropping it: Top becomes Left, and Right becomes
// Bottom. For a booklet the binding edge moves instead, from Left to Top. The binding rule could
// turn the page in its turn, but it leaves an orientation that is already being set.
TEST(SetOrientation, TurningRepeatsFollowTheOrientationAndBoundBooksTheirBindingEdge) {
    // Cases that omit Orientation start in portrait, as their diff rows show. The last case has no
    // layout that ties the edge to the page, so Binding keeps Left in landscape and its setter is
    // not called.
    const RuleCase cases[] = {
        {"portrait turns a repeat from the top to the left",
         {{"PageSize", "A4"}, {"Layout", "2RepeatReverseTop"}, {"Orientation", "Land"}},
         {"Orientation", "Port"},
         {{"Orientation", "Land", "Port"}, {"Layout", "2RepeatReverseTop", "2RepeatReverseLeft"}},
         {"Orientation", "Layout"}},
        {"landscape turns a repeat from the right to the bottom",
         {{"PageSize", "A4"}, {"Layout", "2RepeatReverseRight"}},
         {"Orientation", "Land"},
         {{"Orientation", "Port", "Land"}, {"Layout", "2RepeatReverseRight", "2RepeatReverseBottom"}},
         {"Orientation", "Layout"}},
        {"landscape moves a booklet's side binding to the top; the binding leaves the orientation alone",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"Duplex", "True"}, {"Binding", "Left"}},
         {"Orientation", "Land"},
         {{"Orientation", "Port", "Land"}, {"Binding", "Left", "Top"}},
         {"Orientation", "Binding"}},
        {"without a bound layout the binding stays",
         {{"PageSize", "A4"}, {"Binding", "Left"}},
         {"Orientation", "Land"},
         {{"Orientation", "Port", "Land"}},
         {"Orientation"}},
    };
    ExpectCases(cases);
}

// On a side edge a single staple is plain 1Staple, while on the top edge it is put in a named
// corner. That corner comes from the side the binding leaves: Right to Top gives 1StapleRight,
// Left to Top gives 1StapleLeft. When Layout is being set, the change comes from a rule and not
// from the user, and even a binding that was Right gives 1StapleLeft.
TEST(SetBinding, ASingleCornerStapleFollowsTheBindingEdge) {
    // A staple that is being set does not count as another option's rule, so Right to Top still
    // gives 1StapleRight. The staple is also rewritten although its own setter is still running.
    // If the binding was Top to begin with, there is no side to take a corner from: 1Staple stays,
    // the diff is empty, and Binding is still reported as changed.
    const RuleCase cases[] = {
        {"a user's change from the right to the top takes the right corner",
         {{"PageSize", "A4"}, {"Binding", "Right"}, {"Staple", "1Staple"}},
         {"Binding", "Top"},
         {{"Binding", "Right", "Top"}, {"Staple", "1Staple", "1StapleRight"}},
         {"Binding", "Staple"}},
        {"a user's change from the left to the top takes the left corner",
         {{"PageSize", "A4"}, {"Binding", "Left"}, {"Staple", "1Staple"}},
         {"Binding", "Top"},
         {{"Binding", "Left", "Top"}, {"Staple", "1Staple", "1StapleLeft"}},
         {"Binding", "Staple"}},
        {"another option's rule that sets the top takes the left corner",
         {{"PageSize", "A4"}, {"Binding", "Right"}, {"Staple", "1Staple"}},
         {"Binding", "Top"},
         {{"Binding", "Right", "Top"}, {"Staple", "1Staple", "1StapleLeft"}},
         {"Binding", "Staple"},
         Names{"Layout"}},
        {"a side edge makes a corner staple the single staple",
         {{"PageSize", "A4"}, {"Binding", "Top"}, {"Staple", "1StapleRight"}},
         {"Binding", "Left"},
         {{"Binding", "Top", "Left"}, {"Staple", "1StapleRight", "1Staple"}},
         {"Binding", "Staple"}},
        {.title = "a staple being set further up still moves to the corner of the side the binding came from",
         .start = {{"PageSize", "A4"}, {"Binding", "Right"}, {"Staple", "1Staple"}},
         .call = {"Binding", "Top"},
         .diff = {{"Binding", "Right", "Top"}, {"Staple", "1Staple", "1StapleRight"}},
         .changed = {"Binding", "Staple"},
         .alsoInProgress = {"Staple"}},
        {.title = "a staple being set further up becomes the single staple on a side edge",
         .start = {{"PageSize", "A4"}, {"Binding", "Top"}, {"Staple", "1StapleLeft"}},
         .call = {"Binding", "Right"},
         .diff = {{"Binding", "Top", "Right"}, {"Staple", "1StapleLeft", "1Staple"}},
         .changed = {"Binding", "Staple"},
         .alsoInProgress = {"Staple"}},
        {.title = "a staple being set further up stays on the top when the change began at the top",
         .start = {{"PageSize", "A4"}, {"Binding", "Top"}, {"Staple", "1Staple"}},
         .call = {"Binding", "Top"},
         .diff = {},
         .changed = {"Binding"},
         .alsoInProgress = {"Staple"}},
        {"the top edge turns a portrait booklet to landscape",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"Duplex", "True"}, {"Binding", "Left"}},
         {"Binding", "Top"},
         {{"Orientation", "Port", "Land"}, {"Binding", "Left", "Top"}},
         {"Binding", "Orientation"}},
        {"a side edge turns a landscape adhesive binding to portrait",
         {{"PageSize", "A4"}, {"Layout", "AdhBinding"}, {"Duplex", "True"}, {"Orientation", "Land"},
          {"Binding", "Top"}},
         {"Binding", "Right"},
         {{"Orientation", "Land", "Port"}, {"Binding", "Top", "Right"}},
         {"Binding", "Orientation"}},
    };
    // For a booklet or an adhesive binding the edge decides the orientation: Top turns the page to
    // landscape, and a side edge turns it to portrait. This is the reverse of the path in
    // SetOrientation, so the two rules have to agree on which edge belongs to which orientation.
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
