// The cover tray setters: what a cover from an engine tray withdraws, the
// binder's tray for a blank perfect-binding cover, and the check of the
// body paper's media.
#include <gtest/gtest.h>

#include <string>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// Each start value here is one that a cover from a tray can touch, as the tests below show: the
// fold, grouped output, the 2In1 cover, RollFeeder as the binder's tray and envelopes as body
// paper. Setting the cover to None must leave them all as they are, so the only diff and the only
// change is the cover itself.
TEST(CoverTraySetters, NoCoverChangesNothing) {
    for (const char* cover : {"FrontCoverTray", "BackCoverTray"}) {
        const RuleCase none = {"None",
                               {{cover, "Tray2"},
                                {"Fold", "CenterFold"},
                                {"Collate", "Group"},
                                {"PerfectBindMode", "2In1"},
                                {"PerfectBindTray", "RollFeeder"},
                                {"InputSlot", "Tray1"},
                                {"MediaTypeTray1", "Envelope"}},
                               {cover, "None"},
                               {{cover, "Tray2", "None"}},
                               {cover}};
        testing::ExpectCases({&none, 1});
    }
}

TEST(CoverTraySetters, FoldsAndGroupedOutput) {
    // The last list of names in a row gives the order in which fields are set, beginning with the
    // cover, while the diff does not follow that order. FoldDirection starts at Inside, so a front
    // cover has to turn it, and the back cover's row starts it at Outside to show that the fold
    // goes even then.
    const RuleCase cases[] = {
        {"a gate fold goes",
         {{"Fold", "GateFold"}},
         {"BackCoverTray", "RollFeeder"},
         {{"Fold", "GateFold", "None"}, {"BackCoverTray", "None", "RollFeeder"}},
         {"BackCoverTray", "Fold"}},
        {"a Z-fold stays",
         {{"Fold", "ZFold2"}},
         {"FrontCoverTray", "Tray4"},
         {{"FrontCoverTray", "None", "Tray4"}},
         {"FrontCoverTray"}},
        {"a front cover folds a multi letter fold outwards",
         {{"Fold", "MultiLetterFold"}},
         {"FrontCoverTray", "Tray1"},
         {{"FoldDirection", "Inside", "Outside"}, {"FrontCoverTray", "None", "Tray1"}},
         {"FrontCoverTray", "FoldDirection"}},
        {"a back cover gives a multi letter fold up",
         {{"Fold", "MultiLetterFold"}, {"FoldDirection", "Outside"}},
         {"BackCoverTray", "Tray1"},
         {{"Fold", "MultiLetterFold", "None"}, {"BackCoverTray", "None", "Tray1"}},
         {"BackCoverTray", "Fold"}},
        {"grouped output is sorted",
         {{"Collate", "Group"}},
         {"FrontCoverTray", "Tray11"},
         {{"Collate", "Group", "Sort"}, {"FrontCoverTray", "None", "Tray11"}},
         {"FrontCoverTray", "Collate"}},
        {"a fold in progress stays",
         {{"Fold", "CenterFold"}},
         {"FrontCoverTray", "Tray1"},
         {{"FrontCoverTray", "None", "Tray1"}},
         {"FrontCoverTray"},
         Names{"Fold"}},
    };
    testing::ExpectCases(cases);
}

TEST(CoverTraySetters, PerfectBindingWithACoverFromAnEngineTray) {
    // This table checks just the two binding fields, so other effects of a cover would not show
    // here.
    struct Case {
        const char* tray;
        const char* mode;
        const char* bindTray;
        const char* modeAfter;
        const char* bindTrayAfter;
    };
    // The outcome depends on the pair of trays. Tray8 sends a blank cover from PFUTray2 to PBTray,
    // but Tray9 leaves PFUTray2 alone and moves only PITray2. A cover from RollFeeder keeps both
    // 2In1 and a blank cover's Tray3. RollFeeder as the binder's own tray becomes PBTray even when
    // the mode is None.
    const Case cases[] = {
        {"Tray8", "Blank", "PFUTray2", "Blank", "PBTray"},  {"Tray9", "Blank", "PFUTray2", "Blank", "PFUTray2"},
        {"Tray9", "Blank", "PITray2", "Blank", "PBTray"},   {"Tray11", "Blank", "Tray3", "Blank", "PBTray"},
        {"Tray3", "2In1", "Tray3", "None", "Tray3"},        {"RollFeeder", "2In1", "Tray3", "2In1", "Tray3"},
        {"RollFeeder", "Blank", "Tray3", "Blank", "Tray3"}, {"RollFeeder", "None", "RollFeeder", "None", "PBTray"},
        {"Tray5", "None", "RollFeeder", "None", "PBTray"},
    };
    for (const char* cover : {"FrontCoverTray", "BackCoverTray"}) {
        for (const Case& c : cases) {
            // A fresh record for each pair keeps one row's result from becoming the start of the
            // next.
            CoreData record = testing::RecordWith({{"PerfectBindMode", c.mode}, {"PerfectBindTray", c.bindTray}});
            testing::Change(record, {cover, c.tray});
            const std::string what = std::string(cover) + " " + c.tray + " " + c.mode + " " + c.bindTray;
            EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("PerfectBindMode")), c.modeAfter) << what;
            EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("PerfectBindTray")), c.bindTrayAfter) << what;
        }
    }
}

// Covers refuse envelopes as body paper.
TEST(CoverTraySetters, TheBodyPapersMediaIsChecked) {
    // Duplex is set to False because records start two-sided, which envelopes refuse; otherwise
    // that conflict could mix into the cases.
    const std::vector<testing::FieldValue> envelopes = {
        {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}, {"Fold", "LetterFold"}, {"Duplex", "False"}};
    // InputSlot is left out because it starts at Auto. The weight Thick2 is there to show that
    // clearing the type leaves an accepted weight in place.
    std::vector<testing::FieldValue> autoEnvelopes = {
        {"MediaTypeAuto", "Envelope"}, {"MediaWeightAuto", "Thick2"}, {"Duplex", "False"}};
    // With InputSlot in progress the cover is set to Tray2 and then back to None. It therefore
    // appears twice among the changes and not at all in the diff, and the fold withdrawn in
    // between is not restored.
    const RuleCase cases[] = {
        {"the input tray being set: the cover gives way, the fold stays off",
         envelopes,
         {"FrontCoverTray", "Tray2"},
         {{"Fold", "LetterFold", "None"}},
         {"FrontCoverTray", "Fold", "FrontCoverTray"},
         Names{"InputSlot"}},
        {"otherwise the job moves to the Auto tray",
         envelopes,
         {"BackCoverTray", "Tray2"},
         {{"InputSlot", "Tray3", "Auto"}, {"Fold", "LetterFold", "None"}, {"BackCoverTray", "None", "Tray2"}},
         {"BackCoverTray", "Fold", "InputSlot"}},
        {"the Auto tray already: only its refused type is reset",
         autoEnvelopes,
         {"BackCoverTray", "Tray2"},
         {{"MediaTypeAuto", "Envelope", "NoSet"}, {"BackCoverTray", "None", "Tray2"}},
         {"BackCoverTray", "MediaTypeAuto"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
