// The header sheet: its tray is the input tray, whose media must not be
// envelopes. The input tray moves to the Auto tray, the Auto tray's
// envelopes are cleared, or, while the same change sets the input tray or
// its media, the header sheet gives way.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;

TEST(SetHeaderPage, EnvelopesInTheInputTrayMoveTheJobOrWithdrawTheHeaderSheet) {
    const RuleCase cases[] = {
        {"the input tray moves to the Auto tray, whose media is left alone",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}, {"MediaTypeAuto", "Plain"}},
         {"HeaderPage", "Auto"},
         {{"InputSlot", "Tray2", "Auto"}, {"HeaderPage", "Off", "Auto"}},
         {"HeaderPage", "InputSlot"}},
        // The input tray's own rules meet the Auto tray's envelopes first:
        // they end two-sided and face-down printing.
        {"envelopes in the Auto tray as well are cleared; its other media values stay",
         {{"InputSlot", "Tray2"},
          {"MediaTypeTray2", "Envelope"},
          {"MediaTypeAuto", "Envelope"},
          {"MediaWeightAuto", "Thick"},
          {"MediaColorAuto", "Blue"},
          {"MediaPrepunchedAuto", "True"}},
         {"HeaderPage", "Auto"},
         {{"InputSlot", "Tray2", "Auto"},
          {"Duplex", "True", "False"},
          {"FaceUp", "False", "True"},
          {"MediaTypeAuto", "Envelope", "NoSet"},
          {"HeaderPage", "Off", "Auto"}},
         {"HeaderPage", "InputSlot", "Duplex", "FaceUp", "MediaTypeAuto"}},
        {"already on the Auto tray only its envelopes are cleared",
         {{"MediaTypeAuto", "Envelope"}},
         {"HeaderPage", "RollFeeder"},
         {{"MediaTypeAuto", "Envelope", "NoSet"}, {"HeaderPage", "Off", "RollFeeder"}},
         {"HeaderPage", "MediaTypeAuto"}},
        {"the input tray being set wins: the header sheet is set off once more",
         {{"InputSlot", "Tray1"}, {"MediaTypeTray1", "Envelope"}, {"HeaderPage", "Auto"}},
         {"HeaderPage", "Tray3"},
         {{"HeaderPage", "Auto", "Off"}},
         {"HeaderPage", "HeaderPage"},
         Names{"InputSlot", "HeaderPage"}},
        {"so does the input tray's media being set",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}},
         {"HeaderPage", "Auto"},
         {},
         {"HeaderPage", "HeaderPage"},
         Names{"MediaTypeTray2"}},
        {"another tray's media being set does not",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}},
         {"HeaderPage", "Auto"},
         {{"InputSlot", "Tray2", "Auto"}, {"HeaderPage", "Off", "Auto"}},
         {"HeaderPage", "InputSlot"},
         Names{"MediaTypeTray3"}},
        {"plain paper in the input tray takes a header sheet",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Plain"}},
         {"HeaderPage", "Tray5"},
         {{"HeaderPage", "Off", "Tray5"}},
         {"HeaderPage"}},
        {"no header sheet runs no rule",
         {{"InputSlot", "Tray2"}, {"MediaTypeTray2", "Envelope"}, {"HeaderPage", "Auto"}},
         {"HeaderPage", "Off"},
         {{"HeaderPage", "Auto", "Off"}},
         {"HeaderPage"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
