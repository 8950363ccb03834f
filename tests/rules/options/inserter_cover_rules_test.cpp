// The inserter cover setters: what a cover from the post inserter's or the
// paper feed unit's trays withdraws, with and without known units, and
// where the two twins differ.
#include <gtest/gtest.h>

#include <string>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// Sets front and back inserter covers on prepared records and checks which other settings give
// way. The outcome depends on the kind of tray, on the installed units and, for one fold, on its
// direction. Leaving the units out means that they are unknown, and then the rules that ask for a
// unit do not fire. The fold table and the order test run both setters from the same start, since
// that is where front and back part ways.
const InstallableOptions kPostInserter = testing::UnitsWith({{InstalledUnit::PostInserter, 1}});
const InstallableOptions kPostInserterAndSaddleStitcher =
    testing::UnitsWith({{InstalledUnit::PostInserter, 1}, {InstalledUnit::SaddleStitcher, 2}});
// A stitcher without a post inserter separates the pair from the stitcher alone: a front cover
// from the inserter's trays keeps an outside multi-letter fold here but loses it with both units.
const InstallableOptions kSaddleStitcherOnly = testing::UnitsWith({{InstalledUnit::SaddleStitcher, 1}});

TEST(InserterCoverSetters, NoCoverChangesNothing) {
    for (const char* cover : {"PIFrontCoverTray", "PIBackCoverTray"}) {
        // The start holds settings that a real tray can withdraw, and both units are known, so a
        // rule that ran on None would show up as a further difference. The cover starts at PITray1
        // so that the call itself changes something.
        const RuleCase none = {"None",
                               {{cover, "PITray1"},
                                {"Fold", "CenterFold"},
                                {"ThirdPartyFinisherMode", "True"},
                                {"NTo1", "True"},
                                {"PerfectBindTray", "RollFeeder"},
                                {"OutputBin", "Stacker2Sub"}},
                               {cover, "None"},
                               {{cover, "PITray1", "None"}},
                               {cover},
                               std::nullopt,
                               kPostInserterAndSaddleStitcher};
        testing::ExpectCases({&none, 1});
    }
}

TEST(InserterCoverSetters, AMultiLetterFoldDependsOnTheTrayTheDirectionAndTheSaddleStitcher) {
    // One row drives both setters. The direction is stated for the front only, because the back
    // cover drops the fold in each row.
    struct Case {
        const char* tray;
        const char* direction;
        // Null stands for unknown units, not for a machine without any.
        const InstallableOptions* installed;
        const char* frontFold;
        const char* frontDirection;
        const char* backFold;
    };
    // For the front, an inside fold from PITray1 goes with a post inserter alone, while an outside
    // one goes once a saddle stitcher is beside it; a stitcher without the inserter leaves it.
    // From PFUTray2 the fold stays in both rows, but an inside fold is turned, so Inside becomes
    // Outside. The back ends with None throughout.
    const Case cases[] = {
        {"PITray1", "Inside", &kPostInserter, "None", "Inside", "None"},
        {"PITray1", "Outside", &kPostInserter, "MultiLetterFold", "Outside", "None"},
        {"PITray1", "Outside", &kPostInserterAndSaddleStitcher, "None", "Outside", "None"},
        {"PITray2", "Outside", &kSaddleStitcherOnly, "MultiLetterFold", "Outside", "None"},
        {"PFUTray2", "Inside", nullptr, "MultiLetterFold", "Outside", "None"},
        {"PFUTray2", "Outside", &kPostInserterAndSaddleStitcher, "MultiLetterFold", "Outside", "None"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.tray) + " " + c.direction;
        CoreData front = testing::RecordWith({{"Fold", "MultiLetterFold"}, {"FoldDirection", c.direction}});
        // The copy is taken before the first call, so both covers start from the same record.
        CoreData back = front;
        testing::Change(front, {"PIFrontCoverTray", c.tray}, c.installed);
        testing::Change(back, {"PIBackCoverTray", c.tray}, c.installed);
        EXPECT_EQ(testing::FieldText(front, testing::FieldNamed("Fold")), c.frontFold) << "front " << what;
        // The direction is compared only where the fold stays; in the rows with None the table's
        // front direction is not checked.
        if (std::string(c.frontFold) != "None") {
            EXPECT_EQ(testing::FieldText(front, testing::FieldNamed("FoldDirection")), c.frontDirection)
                << "front " << what;
        }
        EXPECT_EQ(testing::FieldText(back, testing::FieldNamed("Fold")), c.backFold) << "back " << what;
    }
}

TEST(InserterCoverSetters, FoldsFinishingAndTraysThatDoNotGoWithAnInsertedCover) {
    // Neighbouring cases mark the limits. Stacker2Sub becomes Auto for PITray1 when a post
    // inserter is known and stays when the units are unknown, while StaplerMain stays even with
    // the inserter. LetterFold goes without known units, and from a paper feed unit's tray too.
    // PFUTray3 leaves slit, crease, square fold, ring binding and the external finisher alone
    // although a post inserter is installed, so those rules follow the tray and not just the unit.
    const RuleCase cases[] = {
        {"the Z-folds and the multi centre fold stay without a saddle stitcher",
         {{"Fold", "ZFold1"}},
         {"PIFrontCoverTray", "PITray2"},
         {{"PIFrontCoverTray", "None", "PITray2"}},
         {"PIFrontCoverTray"},
         std::nullopt,
         kPostInserter},
        {"a multi centre fold goes beside a saddle stitcher",
         {{"Fold", "MultiCenterFold"}},
         {"PIBackCoverTray", "PITray2"},
         {{"Fold", "MultiCenterFold", "None"}, {"PIBackCoverTray", "None", "PITray2"}},
         {"PIBackCoverTray", "Fold"},
         std::nullopt,
         kPostInserterAndSaddleStitcher},
        {"a letter fold goes from any tray",
         {{"Fold", "LetterFold"}},
         {"PIFrontCoverTray", "PFUTray1"},
         {{"Fold", "LetterFold", "None"}, {"PIFrontCoverTray", "None", "PFUTray1"}},
         {"PIFrontCoverTray", "Fold"}},
        {"the paper feed unit's trays keep the post inserter's finishing",
         {{"Slit", "All"},
          {"Crease", "2Pieces"},
          {"SquareFold", "True"},
          {"RingBinding", "True"},
          {"ThirdPartyFinisherMode", "True"}},
         {"PIFrontCoverTray", "PFUTray3"},
         {{"PIFrontCoverTray", "None", "PFUTray3"}},
         {"PIFrontCoverTray"},
         std::nullopt,
         kPostInserter},
        {"the stapler's main tray stays",
         {{"OutputBin", "StaplerMain"}},
         {"PIFrontCoverTray", "PITray1"},
         {{"PIFrontCoverTray", "None", "PITray1"}},
         {"PIFrontCoverTray"},
         std::nullopt,
         kPostInserter},
        {"a stacker's sub tray goes with a post inserter",
         {{"OutputBin", "Stacker2Sub"}},
         {"PIFrontCoverTray", "PITray1"},
         {{"OutputBin", "Stacker2Sub", "Auto"}, {"PIFrontCoverTray", "None", "PITray1"}},
         {"PIFrontCoverTray", "OutputBin"},
         std::nullopt,
         kPostInserter},
        {"no known units: the stacker's sub tray stays",
         {{"OutputBin", "Stacker2Sub"}},
         {"PIFrontCoverTray", "PITray1"},
         {{"PIFrontCoverTray", "None", "PITray1"}},
         {"PIFrontCoverTray"}},
        {"a fold in progress stays",
         {{"Fold", "CenterFold"}},
         {"PIBackCoverTray", "PITray1"},
         {{"PIBackCoverTray", "None", "PITray1"}},
         {"PIBackCoverTray"},
         Names{"Fold"}},
    };
    testing::ExpectCases(cases);
}

TEST(InserterCoverSetters, ABlankPerfectBindingCoverComesFromTheBindersTray) {
    // Both cases have the same unit and the same Blank mode, so the tray alone decides: PITray1
    // sets the mode to None, while PFUTray1 keeps it and moves PerfectBindTray from Tray5 to
    // PBTray.
    const RuleCase cases[] = {
        {"the post inserter's tray ends blank perfect binding",
         {{"PerfectBindMode", "Blank"}},
         {"PIFrontCoverTray", "PITray1"},
         {{"PIFrontCoverTray", "None", "PITray1"}, {"PerfectBindMode", "Blank", "None"}},
         {"PIFrontCoverTray", "PerfectBindMode"},
         std::nullopt,
         kPostInserter},
        {"the paper feed unit's tray keeps it and moves the cover to the binder's tray",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "Tray5"}},
         {"PIFrontCoverTray", "PFUTray1"},
         {{"PIFrontCoverTray", "None", "PFUTray1"}, {"PerfectBindTray", "Tray5", "PBTray"}},
         {"PIFrontCoverTray", "PerfectBindTray"},
         std::nullopt,
         kPostInserter},
    };
    testing::ExpectCases(cases);
}

// Without known units only the rules that need none apply, and in the back
// cover's order the external finisher comes last.
TEST(InserterCoverSetters, WithoutKnownUnitsAndInTheirOrder) {
    // SquareFold is in the start but in neither list of differences: it stays while the units are
    // unknown.
    const std::vector<testing::FieldValue> start = {{"Fold", "LetterFold"},
                                                    {"ThirdPartyFinisherMode", "True"},
                                                    {"RingBinding", "True"},
                                                    {"PerfectBindTray", "RollFeeder"},
                                                    {"SquareFold", "True"}};
    // Without a crease on the front side, reverse order asks nothing of the
    // face.
    const std::vector<testing::FieldValue> reverse = {{"NTo1", "True"}, {"CreaseSide", "Front"}};
    // The differences of front and back match apart from the cover field, so the report alone
    // tells the twins apart: after Fold the front goes on with ThirdPartyFinisherMode, the back
    // with RingBinding.
    const RuleCase cases[] = {
        {"front",
         start,
         {"PIFrontCoverTray", "PITray1"},
         {{"RingBinding", "True", "False"},
          {"ThirdPartyFinisherMode", "True", "False"},
          {"Fold", "LetterFold", "None"},
          {"PIFrontCoverTray", "None", "PITray1"},
          {"PerfectBindTray", "RollFeeder", "PBTray"}},
         {"PIFrontCoverTray", "Fold", "ThirdPartyFinisherMode", "RingBinding", "PerfectBindTray"}},
        {"back",
         start,
         {"PIBackCoverTray", "PITray1"},
         {{"RingBinding", "True", "False"},
          {"ThirdPartyFinisherMode", "True", "False"},
          {"Fold", "LetterFold", "None"},
          {"PIBackCoverTray", "None", "PITray1"},
          {"PerfectBindTray", "RollFeeder", "PBTray"}},
         {"PIBackCoverTray", "Fold", "RingBinding", "PerfectBindTray", "ThirdPartyFinisherMode"}},
        {"reverse order ends with a post inserter's cover",
         reverse,
         {"PIBackCoverTray", "PITray2"},
         {{"NTo1", "True", "False"}, {"PIBackCoverTray", "None", "PITray2"}},
         {"PIBackCoverTray", "NTo1"}},
        {"reverse order ends with a paper feed unit's cover",
         reverse,
         {"PIFrontCoverTray", "PFUTray3"},
         {{"NTo1", "True", "False"}, {"PIFrontCoverTray", "None", "PFUTray3"}},
         {"PIFrontCoverTray", "NTo1"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
