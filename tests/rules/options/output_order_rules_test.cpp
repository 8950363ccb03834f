// The reverse-order, face-up and collation setters.
#include <gtest/gtest.h>

#include <vector>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExcludedOption;
using testing::ExpectExcludedOptions;
using testing::Names;
using testing::RuleCase;

// Changes NTo1, FaceUp or Collate and checks which other options move with it. The withdrawal
// tests give ExpectExcludedOptions a table of options to hold against one setting. The others give
// ExpectCases rows with a title, the starting values, the change, the expected differences, the
// names changed and, where it matters, the options in progress. NTo1 and FaceUp are coupled
// through the multi letter fold, so a change of one can carry over to the other.
TEST(SetNTo1, ReverseOrderWithdrawsFinishingAndEveryFoldButTheMultiLetterFold) {
    // Each row is an option, the value it starts with and the value expected afterwards. Equal
    // values, as for MultiLetterFold, mean the option must survive. Fold has several rows because
    // it holds one value at a time, so each fold needs a start of its own.
    const ExcludedOption excluded[] = {
        {"Staple", "2StaplesWide", "None"},
        {"Punch", "GBCStreampunch", "None"},
        {"Fold", "MultiCenterFold", "None"},
        {"Fold", "GateFold", "None"},
        {"Fold", "ZFold2", "None"},
        {"Fold", "MultiLetterFold", "MultiLetterFold"},
        {"RingBinding", "True", "False"},
        {"PIFrontCoverTray", "PFUTray2", "None"},
        {"PIBackCoverTray", "PITray1", "None"},
        {"PerfectBindMode", "1In1Landscape", "None"},
    };
    // On the front side without a crease the crease side asks for nothing
    // of the output order.
    ExpectExcludedOptions({"NTo1", "True"}, excluded, {{"CreaseSide", "Front"}});
}

TEST(SetNTo1, AMultiLetterFoldFollowsTheOutputOrder) {
    // The differences and the changed names run in different orders: the names follow the sequence
    // of the rules. In the first row NTo1 turns the fold from Outside to Inside, and only then
    // does FaceUp become True. NTo1 is named even when it already held the new value, as in the
    // last two rows. In the last row the direction is in progress and may not move, so the fold
    // itself is given up and FaceUp stays True.
    const RuleCase cases[] = {
        {"reverse order folds inwards, and the inward fold is delivered face up",
         {{"Fold", "MultiLetterFold"}, {"FoldDirection", "Outside"}},
         {"NTo1", "True"},
         {{"FaceUp", "False", "True"}, {"NTo1", "False", "True"}, {"FoldDirection", "Outside", "Inside"}},
         {"NTo1", "FoldDirection", "FaceUp"}},
        {"reverse order without a crease turns the output face up first",
         {{"Staple", "1Staple"}},
         {"NTo1", "True"},
         {{"Staple", "1Staple", "None"}, {"FaceUp", "False", "True"}, {"NTo1", "False", "True"}},
         {"NTo1", "FaceUp", "Staple"}},
        {"forward order folds outwards",
         {{"Fold", "MultiLetterFold"}, {"NTo1", "True"}},
         {"NTo1", "False"},
         {{"NTo1", "True", "False"}, {"FoldDirection", "Inside", "Outside"}},
         {"NTo1", "FoldDirection"}},
        {"an outward multi-sheet fold is not delivered face up",
         {{"Fold", "MultiCenterFold"}, {"FoldDirection", "Outside"}, {"FaceUp", "True"}},
         {"NTo1", "False"},
         {{"FaceUp", "True", "False"}},
         {"NTo1", "FaceUp"}},
        {"an inward multi letter fold face up is given up while its direction is being set",
         {{"Fold", "MultiLetterFold"}, {"FaceUp", "True"}},
         {"NTo1", "False"},
         {{"Fold", "MultiLetterFold", "None"}},
         {"NTo1", "Fold"},
         Names{"FoldDirection"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetFaceUp, FaceUpWithdrawsFinishingAndTheFoldsItCannotDeliver) {
    // CenterFold stays where MultiCenterFold goes, so the rule must tell the two apart.
    const ExcludedOption excluded[] = {
        {"Staple", "1StapleLeft", "None"},    {"Punch", "2Holes", "None"},          {"Fold", "MultiCenterFold", "None"},
        {"Fold", "ZFold1", "None"},           {"Fold", "CenterFold", "CenterFold"}, {"RingBinding", "True", "False"},
        {"PerfectBindMode", "Blank", "None"},
    };
    ExpectExcludedOptions({"FaceUp", "True"}, excluded);
}

TEST(SetFaceUp, TheFoldDirectionFollowsTheFace) {
    // The last two rows part on the fold direction. An outward multi letter fold whose direction
    // is in progress cannot be turned, so it becomes None. An inward one stays and pulls NTo1 to
    // True, which is the same end state that SetNTo1 reaches from the other side: inward, face up,
    // reverse order.
    const RuleCase cases[] = {
        {"face up folds inwards",
         {{"Fold", "CenterFold"}, {"FoldDirection", "Outside"}},
         {"FaceUp", "True"},
         {{"FaceUp", "False", "True"}, {"FoldDirection", "Outside", "Inside"}},
         {"FaceUp", "FoldDirection"}},
        {"face down folds outwards",
         {{"Fold", "CenterFold"}, {"FaceUp", "True"}},
         {"FaceUp", "False"},
         {{"FaceUp", "True", "False"}, {"FoldDirection", "Inside", "Outside"}},
         {"FaceUp", "FoldDirection"}},
        {"an outward multi letter fold without a crease goes while its direction is being set",
         {{"Fold", "MultiLetterFold"}, {"FoldDirection", "Outside"}},
         {"FaceUp", "True"},
         {{"FaceUp", "False", "True"}, {"Fold", "MultiLetterFold", "None"}},
         {"FaceUp", "Fold"},
         Names{"FoldDirection"}},
        {"an inward multi letter fold face up is delivered in reverse order",
         {{"Fold", "MultiLetterFold"}},
         {"FaceUp", "True"},
         {{"FaceUp", "False", "True"}, {"NTo1", "False", "True"}},
         {"FaceUp", "NTo1"}},
    };
    testing::ExpectCases(cases);
}

// Face-down output refuses envelopes.
TEST(SetFaceUp, FaceDownOutputChecksTheSelectedTraysMedia) {
    // FaceUp starts as True so that setting it to False is a real change, and the envelope lies in
    // the tray the job feeds from.
    const std::vector<testing::FieldValue> envelope = {
        {"InputSlot", "Tray1"}, {"MediaTypeTray1", "Envelope"}, {"FaceUp", "True"}, {"Duplex", "False"}};
    // A copy, because the first two cases still start from the envelope values alone.
    std::vector<testing::FieldValue> heavyAutoTray = envelope;
    heavyAutoTray.insert(heavyAutoTray.end(), {{"MediaTypeAuto", "Plain"}, {"MediaWeightAuto", "Thick7"}});
    // With InputSlot in progress the tray may not move, so FaceUp goes to False and back to True:
    // it is named twice and leaves no difference. Otherwise the job leaves Tray1 for Auto. In the
    // last row Auto is refused as well, yet the job stays there: Thick7 is reset to NoSet while
    // Plain is kept.
    const RuleCase cases[] = {
        {"the tray being set: face up comes back and the tray stays",
         envelope,
         {"FaceUp", "False"},
         {},
         {"FaceUp", "FaceUp"},
         Names{"InputSlot"}},
        {"face down alone moves the job to the Auto tray",
         envelope,
         {"FaceUp", "False"},
         {{"InputSlot", "Tray1", "Auto"}, {"FaceUp", "True", "False"}},
         {"FaceUp", "InputSlot"}},
        {"a refused Auto tray loses only the components refused on their own",
         heavyAutoTray,
         {"FaceUp", "False"},
         {{"InputSlot", "Tray1", "Auto"}, {"FaceUp", "True", "False"}, {"MediaWeightAuto", "Thick7", "NoSet"}},
         {"FaceUp", "InputSlot", "MediaWeightAuto"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetCollate, GroupedOutputWithdrawsWhatItExcludes) {
    // ZFold1 is the one row that must survive grouping. BackCoverTray is listed for a paper tray
    // and for the roll feeder, as both must go.
    const ExcludedOption excluded[] = {
        {"DivideOutput", "True", "False"},   {"Fold", "MultiLetterFold", "None"},
        {"Fold", "MultiCenterFold", "None"}, {"Fold", "ZFold1", "ZFold1"},
        {"RingBinding", "True", "False"},    {"FrontCoverTray", "RollFeeder", "None"},
        {"BackCoverTray", "Tray11", "None"}, {"BackCoverTray", "RollFeeder", "None"},
        {"PerfectBindMode", "2In1", "None"}, {"Tandem", "True", "False"},
    };
    ExpectExcludedOptions({"Collate", "Group"}, excluded);
}

TEST(SetCollate, TheRollFeederBackCoverGoesAfterPerfectBindingAndSortedOutputChangesNothing) {
    const std::vector<testing::FieldValue> both = {{"PerfectBindMode", "2In1"}, {"BackCoverTray", "RollFeeder"}};
    // Both options go under Group, and the names fix the order: perfect binding first, then the
    // back cover. Sort is the value the record starts with, so the second row names Collate but
    // expects no difference.
    const RuleCase cases[] = {
        {"grouped",
         both,
         {"Collate", "Group"},
         {{"Collate", "Sort", "Group"}, {"BackCoverTray", "RollFeeder", "None"}, {"PerfectBindMode", "2In1", "None"}},
         {"Collate", "PerfectBindMode", "BackCoverTray"}},
        {"sorted", both, {"Collate", "Sort"}, {}, {"Collate"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
