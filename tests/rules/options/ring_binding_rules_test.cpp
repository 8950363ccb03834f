// The ring-binding setter: what a ring-bound job gives up, the paper checks
// of its first and last sheet, and the media check.
#include <gtest/gtest.h>

#include <string>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

TEST(SetRingBinding, ARingBoundJobGivesUpTheExcludedOptions) {
    // The last two rows keep their value and mark the limits of the rule: PITray2 is given up as a
    // front cover tray but PFUTray1 is not, and the stapler and stacker trays give way but
    // ThirdPartyFinisherTray does not. Collate falls back to Sort, not to an off value.
    const testing::ExcludedOption excluded[] = {
        {"Layout", "AdhBinding", "None"},
        {"Staple", "2StaplesWide", "None"},
        {"Punch", "4Holes", "None"},
        {"Fold", "ZFold1", "None"},
        {"Fold", "MultiCenterFold", "None"},
        {"FaceUp", "True", "False"},
        {"NTo1", "True", "False"},
        {"Collate", "Group", "Sort"},
        {"OffsetCopies", "True", "False"},
        {"OffsetPages", "True", "False"},
        {"PIFrontCoverTray", "PITray2", "None"},
        {"PIBackCoverTray", "PITray1", "None"},
        {"OutputBin", "StaplerMain", "Auto"},
        {"OutputBin", "Stacker3Sub", "Auto"},
        {"PerfectBindMode", "Blank", "None"},
        {"Slit", "FirstOnly", "Off"},
        {"Crease", "2Pieces", "Off"},
        {"Rotate180", "True", "False"},
        {"PIFrontCoverTray", "PFUTray1", "PFUTray1"},
        {"OutputBin", "ThirdPartyFinisherTray", "ThirdPartyFinisherTray"},
    };
    testing::ExpectExcludedOptions({"RingBinding", "True"}, excluded);
}

// Collate starts at Group, which the value True would turn into Sort, so its absence from the diff
// shows that the exclusions are skipped for False.
TEST(SetRingBinding, NoRingBindingChangesNothingElse) {
    const RuleCase off = {"False",
                          {{"RingBinding", "True"}, {"Collate", "Group"}, {"Staple", "1Staple"}},
                          {"RingBinding", "False"},
                          {{"RingBinding", "True", "False"}},
                          {"RingBinding"}};
    testing::ExpectCases({&off, 1});
}

// A tab sheet fed long edge first passes the checks of an outside first
// sheet and an inside last sheet, but not that of an inside first sheet.
TEST(SetRingBinding, TheSheetIsCheckedForTheFirstAndTheLastPrintedSide) {
    struct Case {
        const char* first;
        const char* last;
        bool targetChanges;
    };
    // The second row fails only the check of the first side and the third only that of the last
    // side, so leaving out either check turns one row wrong. The first row passes both and shows
    // that the page size alone does not move the target.
    const Case cases[] = {
        {"Outside", "Inside", false},
        {"Inside", "Inside", true},
        {"Outside", "Outside", true},
    };
    for (const Case& c : cases) {
        CoreData record =
            testing::RecordWith({{"PageSize", "TNA4Tab1"}, {"PrintedSideFirst", c.first}, {"PrintedSideLast", c.last}});
        const testing::Outcome outcome = testing::Change(record, {"RingBinding", "True"});
        // Only a move away from Auto is tested, not which paper is chosen.
        const bool targetChanged =
            testing::FieldText(record, testing::FieldNamed("TargetPaperSize")) != std::string("Auto");
        EXPECT_EQ(targetChanged, c.targetChanges) << c.first << " first, " << c.last << " last";
    }
}

TEST(SetRingBinding, TheSelectedTraysMediaIsCheckedForRingBinding) {
    const std::vector<testing::FieldValue> normalPaper = {{"InputSlot", "Tray2"}, {"MediaWeightTray2", "Normal"}};
    // As with the punch, the field in progress wins. With InputSlot in progress the ring binding
    // is set to True and taken back to False, so it is listed twice and the diff is empty.
    // Otherwise the ring binding stays and the tray, whose Normal weight it refuses, goes from
    // Tray2 to Auto.
    const RuleCase cases[] = {
        {"the tray being set: the ring binding gives way",
         normalPaper,
         {"RingBinding", "True"},
         {},
         {"RingBinding", "RingBinding"},
         Names{"InputSlot"}},
        {"otherwise the job moves to the Auto tray",
         normalPaper,
         {"RingBinding", "True"},
         {{"InputSlot", "Tray2", "Auto"}, {"RingBinding", "False", "True"}},
         {"RingBinding", "InputSlot"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
