// Two-sided printing and the input tray: what one-sided printing ends, how
// a media that cannot be printed on both sides is answered, and what a new
// tray re-checks.
#include <gtest/gtest.h>

#include "setter_case_table.h"

namespace settings {
namespace {

using testing::ExpectSetterCases;

// Each row gives the starting settings, the change, the fields already being set, the expected
// differences as old and new value, and the fields reported in order. Duplex is reported first,
// before what it ends. In the last row Layout is itself being set, so Booklet stays although
// Duplex goes from True to False.
TEST(SetDuplex, OneSidedPrintingEndsBoundLayoutsChaptersAndBackSideShifts) {
    ExpectSetterCases({
        {"a booklet ends before the chapters",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}, {"ChapterMode", "True"}},
         {"Duplex", "False"},
         {},
         {{"Layout", "Booklet", "None"}, {"Duplex", "True", "False"}, {"ChapterMode", "True", "False"}},
         {"Duplex", "Layout", "ChapterMode"}},
        {"an adhesive binding and a back-side shift end",
         {{"PageSize", "A4"}, {"Layout", "AdhBinding"}, {"ShiftFrontBack", "True"}},
         {"Duplex", "False"},
         {},
         {{"Layout", "AdhBinding", "None"}, {"Duplex", "True", "False"}, {"ShiftFrontBack", "True", "False"}},
         {"Duplex", "Layout", "ShiftFrontBack"}},
        {"a layout being set stays",
         {{"PageSize", "A4"}, {"Layout", "Booklet"}},
         {"Duplex", "False"},
         {"Layout"},
         {{"Duplex", "True", "False"}},
         {"Duplex"}},
    });
}

// With envelopes in Tray3, Duplex True moves InputSlot to Auto. If Auto holds Thick7 envelopes
// too, its media type and weight both become NoSet. When InputSlot or MediaColorTray3 is already
// being set, the job may not move: Duplex goes to True and back to False, so it is reported twice
// while the record shows no difference.
TEST(SetDuplex, AMediaThatCannotBePrintedOnBothSidesMovesTheJobOrRevertsWhileTheTrayIsBeingSet) {
    ExpectSetterCases({
        {"envelopes in Tray3 move the job to the Auto tray's plain paper",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"},
          {"MediaTypeAuto", "Plain"}},
         {"Duplex", "True"},
         {},
         {{"InputSlot", "Tray3", "Auto"}, {"Duplex", "False", "True"}},
         {"Duplex", "InputSlot"}},
        {"envelopes of the heaviest weight in the Auto tray too are cleared there",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"FaceUp", "True"}, {"InputSlot", "Tray3"},
          {"MediaTypeTray3", "Envelope"}, {"MediaTypeAuto", "Envelope"}, {"MediaWeightAuto", "Thick7"}},
         {"Duplex", "True"},
         {},
         {{"InputSlot", "Tray3", "Auto"},
          {"Duplex", "False", "True"},
          {"MediaTypeAuto", "Envelope", "NoSet"},
          {"MediaWeightAuto", "Thick7", "NoSet"}},
         {"Duplex", "InputSlot", "MediaTypeAuto", "MediaWeightAuto"}},
        {"while the tray is being set two-sided printing gives way",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}},
         {"Duplex", "True"},
         {"InputSlot"},
         {},
         {"Duplex", "Duplex"}},
        {"while the tray's media is being set two-sided printing gives way",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"InputSlot", "Tray3"}, {"MediaTypeTray3", "Envelope"}},
         {"Duplex", "True"},
         {"MediaColorTray3"},
         {},
         {"Duplex", "Duplex"}},
    });
}

// None of the rows names a starting tray, and the expected differences show it to be Auto.
// Choosing Tray2 turns MediaTypeTray4 from Envelope into NoSet, while Tray4 and RollFeeder leave
// it alone. The Tray4 row starts one-sided and face up, so that using the envelopes there calls
// for no further change and InputSlot is the one field reported.
TEST(SetInputSlot, EnvelopesStayInTray4OnlyForTray4AndTheRollFeeder) {
    ExpectSetterCases({
        {"Tray2 clears Tray4's envelopes",
         {{"PageSize", "A4"}, {"MediaTypeTray4", "Envelope"}},
         {"InputSlot", "Tray2"},
         {},
         {{"InputSlot", "Auto", "Tray2"}, {"MediaTypeTray4", "Envelope", "NoSet"}},
         {"InputSlot", "MediaTypeTray4"}},
        {"Tray4 keeps them",
         {{"PageSize", "A4"}, {"Duplex", "False"}, {"FaceUp", "True"}, {"MediaTypeTray4", "Envelope"}},
         {"InputSlot", "Tray4"},
         {},
         {{"InputSlot", "Auto", "Tray4"}},
         {"InputSlot"}},
        {"the roll feeder keeps them",
         {{"PageSize", "A4"}, {"MediaTypeTray4", "Envelope"}},
         {"InputSlot", "RollFeeder"},
         {},
         {{"InputSlot", "Auto", "RollFeeder"}},
         {"InputSlot"}},
    });
}

// Here the tray is the change itself, so the job cannot be moved elsewhere as it is when Duplex is
// switched on. Going from Tray1 to Auto meets envelopes, and Duplex gives way from True to False.
// FaceUp already starts as True and so is not among the expected changes.
TEST(SetInputSlot, TheNewTraysMediaEndsWhatItRefusesSinceTheTrayIsBeingSet) {
    ExpectSetterCases({
        {"envelopes in the Auto tray end two-sided printing",
         {{"PageSize", "A4"}, {"FaceUp", "True"}, {"InputSlot", "Tray1"}, {"MediaTypeAuto", "Envelope"}},
         {"InputSlot", "Auto"},
         {},
         {{"InputSlot", "Tray1", "Auto"}, {"Duplex", "True", "False"}},
         {"InputSlot", "Duplex"}},
    });
}

}  // namespace
}  // namespace settings
