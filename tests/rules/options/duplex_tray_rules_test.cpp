// Two-sided printing and the input tray: what one-sided printing ends, how
// a media that cannot be printed on both sides is answered, and what a new
// tray re-checks.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::RuleCase;

TEST(SetDuplex, OneSidedPrintingEndsBoundLayoutsChaptersAndBackSideShifts) {
    // Records start two-sided, so Duplex appears in every diff. It is reported first, and the
    // layout and the other settings that need a back side follow. In the last case the layout is
    // in progress, so the booklet remains although printing is now one-sided.
    const RuleCase cases[] = {
        {"a booklet ends before the chapters",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"ChapterMode", "True"}},
         {"Duplex", "False"},
         {{"Layout", "Booklet", "None"}, {"Duplex", "True", "False"}, {"ChapterMode", "True", "False"}},
         {"Duplex", "Layout", "ChapterMode"}},
        {"an adhesive binding and a back-side shift end",
         {{"PageSize", "A4"}, {"Layout", "AdhBinding"}, {"ShiftFrontBack", "True"}},
         {"Duplex", "False"},
         {{"Layout", "AdhBinding", "None"}, {"Duplex", "True", "False"}, {"ShiftFrontBack", "True", "False"}},
         {"Duplex", "Layout", "ShiftFrontBack"}},
        {.title = "a layout being set stays",
         .start = {{"PageSize", "A4"}, {"Layout", "Booklet"}},
         .call = {"Duplex", "False"},
         .diff = {{"Duplex", "True", "False"}},
         .changed = {"Duplex"},
         .alsoInProgress = {"Layout"}},
    };
    ExpectCases(cases);
}

TEST(SetDuplex, AMediaThatCannotBePrintedOnBothSidesMovesTheJobOrRevertsWhileTheTrayIsBeingSet) {
    // Moving the job to Auto is enough when that tray holds plain paper. If Auto holds a refused
    // media too, there is no further tray to turn to, so its type and then its weight are cleared
    // to NoSet. While the tray is in progress the job cannot move, so Duplex goes to True and back
    // to False: two changes and an empty diff. Any media field of the tray has this effect, as
    // MediaColorTray3 shows; it need not be the type that causes the refusal.
    const RuleCase cases[] = {
        {"envelopes in Tray3 move the job to the Auto tray's plain paper",
         {{"PageSize", "A4"},
          {"Duplex", "False"},
          {"InputSlot", "Tray3"},
          {"MediaTypeTray3", "Envelope"},
          {"MediaTypeAuto", "Plain"}},
         {"Duplex", "True"},
         {{"InputSlot", "Tray3", "Auto"}, {"Duplex", "False", "True"}},
         {"Duplex", "InputSlot"}},
        {"envelopes of the heaviest weight in the Auto tray too are cleared there",
         {{"PageSize", "A4"},
          {"Duplex", "False"},
          {"FaceUp", "True"},
          {"InputSlot", "Tray3"},
          {"MediaTypeTray3", "Envelope"},
          {"MediaTypeAuto", "Envelope"},
          {"MediaWeightAuto", "Thick7"}},
         {"Duplex", "True"},
         {{"InputSlot", "Tray3", "Auto"},
          {"Duplex", "False", "True"},
          {"MediaTypeAuto", "Envelope", "NoSet"},
          {"MediaWeightAuto", "Thick7", "NoSet"}},
         {"Duplex", "InputSlot", "MediaTypeAuto", "MediaWeightAuto"}},
        {.title = "while the tray is being set two-sided printing gives way",
         .start = {{"PageSize", "A4"}, {"Duplex", "False"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}},
         .call = {"Duplex", "True"},
         .diff = {},
         .changed = {"Duplex", "Duplex"},
         .alsoInProgress = {"InputSlot"}},
        {.title = "while the tray's media is being set two-sided printing gives way",
         .start = {{"PageSize", "A4"}, {"Duplex", "False"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}},
         .call = {"Duplex", "True"},
         .diff = {},
         .changed = {"Duplex", "Duplex"},
         .alsoInProgress = {"MediaColorTray3"}},
    };
    ExpectCases(cases);
}

TEST(SetInputSlot, EnvelopesStayInTray4OnlyForTray4AndTheRollFeeder) {
    // The envelopes are cleared although Tray2 is the tray being chosen and Tray4 is not in use.
    // The Tray4 case starts one-sided, since envelopes in the chosen tray would otherwise end
    // two-sided printing and add to the diff.
    const RuleCase cases[] = {
        {"Tray2 clears Tray4's envelopes",
         {{"PageSize", "A4"}, {"MediaTypeTray4", "Envelope"}},
         {"InputSlot", "Tray2"},
         {{"InputSlot", "Auto", "Tray2"}, {"MediaTypeTray4", "Envelope", "NoSet"}},
         {"InputSlot", "MediaTypeTray4"}},
        {"Tray4 keeps them",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"FaceUp", "True"}, {"MediaTypeTray4", "Envelope"}},
         {"InputSlot", "Tray4"},
         {{"InputSlot", "Auto", "Tray4"}},
         {"InputSlot"}},
        {"the roll feeder keeps them",
         {{"PageSize", "A4"}, {"MediaTypeTray4", "Envelope"}},
         {"InputSlot", "RollFeeder"},
         {{"InputSlot", "Auto", "RollFeeder"}},
         {"InputSlot"}},
    };
    ExpectCases(cases);
}

TEST(SetInputSlot, TheNewTraysMediaEndsWhatItRefusesSinceTheTrayIsBeingSet) {
    // This is the same conflict as in the SetDuplex tests, seen from the other side. Here the tray
    // is the field being set, so it keeps its value and its envelopes, and Duplex gives way.
    const RuleCase cases[] = {
        {"envelopes in the Auto tray end two-sided printing",
         {{"PageSize", "A4"}, {"FaceUp", "True"}, {"InputSlot", "Tray1"}, {"MediaTypeAuto", "Envelope"}},
         {"InputSlot", "Auto"},
         {{"InputSlot", "Tray1", "Auto"}, {"Duplex", "True", "False"}},
         {"InputSlot", "Duplex"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
