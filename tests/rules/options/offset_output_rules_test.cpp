// The offset output setters and their counts.
#include <gtest/gtest.h>

#include <string>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// Each row is tried with both setters. Offsetting pages also switches offset copies on, so the
// outcomes of the copies rule hold for both, and one table serves the two of them.
TEST(SetOffsetCopies, KeepsTheZFoldsAndTheTraysThatTakeOffsetOutput) {
    // A row with kept set to false only says that the value is gone after the call. It does not
    // say what replaced it, so a change of the fallback value would not show up here.
    struct Kept {
        const char* field;
        const char* value;
        bool kept;
    };
    // Among the trays, StackerAuto and the listed main trays take offset output, while the listed
    // sub trays and the external finisher's tray are given up. Among the folds, only the two
    // Z-folds stay.
    const Kept options[] = {
        {"Fold", "ZFold1", true},
        {"Fold", "ZFold2", true},
        {"Fold", "CenterFold", false},
        {"Fold", "MultiLetterFold", false},
        {"RingBinding", "True", false},
        {"PerfectBindMode", "1In1Portrait", false},
        {"OutputBin", "StackerAuto", true},
        {"OutputBin", "Stacker1Main", true},
        {"OutputBin", "MultiFoldMain", true},
        {"OutputBin", "StaplerMain", true},
        {"OutputBin", "Stacker3Sub", false},
        {"OutputBin", "MultiFoldSub", false},
        {"OutputBin", "SaddleSub", false},
        {"OutputBin", "StaplerSub", false},
        {"OutputBin", "BinderSub", false},
        {"OutputBin", "ThirdPartyFinisherTray", false},
        {"ThirdPartyFinisherMode", "True", false},
    };
    // Offsetting pages has no rule on the external finisher's tray, but the
    // copies it switches on give the tray up.
    for (const char* offset : {"OffsetCopies", "OffsetPages"}) {
        for (const Kept& o : options) {
            // The record is built anew for each pairing. A setter leaves its offset switched on
            // and may have cleared other fields, and that would carry over into the next row.
            CoreData record = testing::RecordWith({{o.field, o.value}});
            testing::Change(record, {offset, "True"});
            // The inner comparison is true when the value survived, so one expectation covers both
            // the kept and the cleared rows. The message names the offset and the option, because
            // the loops would otherwise hide which pairing failed.
            EXPECT_EQ(testing::FieldText(record, testing::FieldNamed(o.field)) == o.value, o.kept)
                << offset << " with " << o.field << " " << o.value;
        }
    }
}

// Offset pages need offset copies, but a copies count above 1 excludes offset pages. A copies
// count of 5 therefore switches pages off and takes their count from 4 to 1, and a pages count of
// 5 switches both offsets on and takes the copies count from 4 to 1. A count of 1 triggers none of
// this, so the forced resets to 1 cannot switch an offset back on.
TEST(OffsetSetters, PagesNeedCopiesAndTheCountsFollowTheirOffsets) {
    // Setters whose value already fits are not called. In the 65535 case copies are on and their
    // count is 1, so only OffsetPages follows the count. The last case is the exception to leaving
    // an option in progress alone: a copies count of 5 goes to 1 even while it is being set, since
    // it could not stand with offset copies off.
    const RuleCase cases[] = {
        {"offsetting pages switches copies on and resets the copies count",
         {{"OutputBin", "ThirdPartyFinisherTray"}, {"OffsetCopiesCount", "3"}},
         {"OffsetPages", "True"},
         {{"OutputBin", "ThirdPartyFinisherTray", "Auto"},
          {"OffsetCopies", "False", "True"},
          {"OffsetCopiesCount", "3", "1"},
          {"OffsetPages", "False", "True"}},
         {"OffsetPages", "OffsetCopies", "OutputBin", "OffsetCopiesCount"}},
        {"no offset copies, no offset pages",
         {{"OffsetCopies", "True"}, {"OffsetPages", "True"}},
         {"OffsetCopies", "False"},
         {{"OffsetCopies", "True", "False"}, {"OffsetPages", "True", "False"}},
         {"OffsetCopies", "OffsetPages"}},
        {"a copies count switches copies on and pages off",
         {{"OffsetPages", "True"}, {"OffsetPagesCount", "4"}},
         {"OffsetCopiesCount", "5"},
         {{"OffsetCopies", "False", "True"},
          {"OffsetCopiesCount", "1", "5"},
          {"OffsetPages", "True", "False"},
          {"OffsetPagesCount", "4", "1"}},
         {"OffsetCopiesCount", "OffsetCopies", "OffsetPages", "OffsetPagesCount"}},
        {"a pages count switches both on and resets the copies count",
         {{"OffsetCopiesCount", "4"}},
         {"OffsetPagesCount", "5"},
         {{"OffsetCopies", "False", "True"},
          {"OffsetCopiesCount", "4", "1"},
          {"OffsetPages", "False", "True"},
          {"OffsetPagesCount", "1", "5"}},
         {"OffsetPagesCount", "OffsetPages", "OffsetCopies", "OffsetCopiesCount"}},
        {"a count of 1 changes nothing",
         {{"OffsetPages", "True"}},
         {"OffsetCopiesCount", "1"},
         {},
         {"OffsetCopiesCount"}},
        {"any 16-bit count is stored",
         {{"OffsetCopies", "True"}},
         {"OffsetPagesCount", "65535"},
         {{"OffsetPages", "False", "True"}, {"OffsetPagesCount", "1", "65535"}},
         {"OffsetPagesCount", "OffsetPages"}},
        {"the forced count overrides a count being set",
         {{"OffsetCopies", "True"}, {"OffsetCopiesCount", "5"}},
         {"OffsetCopies", "False"},
         {{"OffsetCopies", "True", "False"}, {"OffsetCopiesCount", "5", "1"}},
         {"OffsetCopies", "OffsetCopiesCount"},
         Names{"OffsetCopiesCount"}},
    };
    testing::ExpectCases(cases);
}

// With a stapler, offset output refuses envelopes. The external finisher
// goes before the media check of offset copies and after that of offset
// pages, which by then has set the offset back.
TEST(OffsetSetters, TheMediaCheckComesBeforeOrAfterTheExternalFinisher) {
    const InstallableOptions stapler = testing::UnitsWith({{InstalledUnit::Stapler, 1}});
    // The media type is kept for each tray, so InputSlot has to point at Tray1 for MediaTypeTray1
    // to be the media the check sees.
    const std::vector<testing::FieldValue> envelope = {
        {"InputSlot", "Tray1"}, {"MediaTypeTray1", "Envelope"}, {"ThirdPartyFinisherMode", "True"}};
    std::vector<testing::FieldValue> envelopeWithCopies = envelope;
    // Copies are on from the start so that offsetting pages does not have to switch them on.
    // Otherwise the copies rule would run as well and clear the external finisher itself, which
    // would hide the order this case is about.
    envelopeWithCopies.push_back({"OffsetCopies", "True"});
    // An option listed twice was set and then set back, so it has no diff row. For copies, the
    // finisher has already been cleared when the check refuses the envelope, and that loss
    // remains. For pages, the offset is back at False before the finisher's turn, so
    // ThirdPartyFinisherMode stays True and the diff is empty. InputSlot counts as being set, so
    // the offset gives way and not the tray.
    const RuleCase cases[] = {
        {"copies",
         envelope,
         {"OffsetCopies", "True"},
         {{"ThirdPartyFinisherMode", "True", "False"}},
         {"OffsetCopies", "ThirdPartyFinisherMode", "OffsetCopies"},
         Names{"InputSlot"},
         stapler},
        {"pages",
         envelopeWithCopies,
         {"OffsetPages", "True"},
         {},
         {"OffsetPages", "OffsetPages"},
         Names{"InputSlot"},
         stapler},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
