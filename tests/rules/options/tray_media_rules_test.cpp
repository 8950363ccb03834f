// The media setters of the paper sources: the type and weight pairs the
// device refuses, the media of the tray that feeds perfect-binding covers,
// and envelopes in Tray4.
#include <gtest/gtest.h>

#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::ExpectCases;
using testing::Names;
using testing::RuleCase;
using testing::UnitsWith;

// The field being set keeps its new value, and the other field of a refused pair falls back to
// NoSet: Envelope set on Tray2 clears Thick4 there, and Thick6 set on Auto clears Book. Embossed
// with Thin depends on the tray and on which field is set. In Tray1 setting the type clears the
// weight, in Tray10 and the roll feeder the weight stays, yet setting Thin in Tray10 clears the
// type. A rule that looks at the pair alone, without the field that triggered it, would fail these
// rows.
TEST(MediaSetters, ATypeAndAWeightThatTheDeviceRefusesTogetherDoNotStay) {
    // A row holds its title, the values to start from, the setting made, the fields expected to
    // change as name, old and new value, and the names expected to be recorded, with the setting
    // itself in front. A further Names entry lists fields already being set, which the rules must
    // leave alone. That is why Thick4 survives beside Envelope in the row that lists
    // MediaWeightTray2.
    const RuleCase cases[] = {
        {"envelopes take no Thick4 weight",
         {{"MediaWeightTray2", "Thick4"}},
         {"MediaTypeTray2", "Envelope"},
         {{"MediaTypeTray2", "NoSet", "Envelope"}, {"MediaWeightTray2", "Thick4", "NoSet"}},
         {"MediaTypeTray2", "MediaWeightTray2"}},
        {"embossed media takes no Thin weight in Tray1",
         {{"MediaWeightTray1", "Thin"}},
         {"MediaTypeTray1", "Embossed"},
         {{"MediaTypeTray1", "NoSet", "Embossed"}, {"MediaWeightTray1", "Thin", "NoSet"}},
         {"MediaTypeTray1", "MediaWeightTray1"}},
        {"but does in Tray10",
         {{"MediaWeightTray10", "Thin"}},
         {"MediaTypeTray10", "Embossed"},
         {{"MediaTypeTray10", "NoSet", "Embossed"}},
         {"MediaTypeTray10"}},
        {"and in the roll feeder",
         {{"MediaWeightRollFeeder", "Thin"}},
         {"MediaTypeRollFeeder", "Embossed"},
         {{"MediaTypeRollFeeder", "NoSet", "Embossed"}},
         {"MediaTypeRollFeeder"}},
        {"the weight set to Thin there clears the embossed type",
         {{"MediaTypeTray10", "Embossed"}, {"MediaWeightTray10", "Thin"}},
         {"MediaWeightTray10", "Thin"},
         {{"MediaTypeTray10", "Embossed", "NoSet"}},
         {"MediaWeightTray10", "MediaTypeTray10"}},
        {"a book takes no Thick6 weight, from either side",
         {{"MediaTypeAuto", "Book"}},
         {"MediaWeightAuto", "Thick6"},
         {{"MediaTypeAuto", "Book", "NoSet"}, {"MediaWeightAuto", "NoSet", "Thick6"}},
         {"MediaWeightAuto", "MediaTypeAuto"}},
        {"rough media takes no Thick5 weight",
         {{"MediaWeightAuto", "Thick5"}},
         {"MediaTypeAuto", "Rough"},
         {{"MediaTypeAuto", "NoSet", "Rough"}, {"MediaWeightAuto", "Thick5", "NoSet"}},
         {"MediaTypeAuto", "MediaWeightAuto"}},
        {"NoSet never clears the other field",
         {{"MediaTypeTray5", "Envelope"}, {"MediaWeightTray5", "Thin2"}},
         {"MediaWeightTray5", "NoSet"},
         {{"MediaWeightTray5", "Thin2", "NoSet"}},
         {"MediaWeightTray5"}},
        {"the other field being set stays",
         {{"MediaWeightTray2", "Thick4"}},
         {"MediaTypeTray2", "Envelope"},
         {{"MediaTypeTray2", "NoSet", "Envelope"}},
         {"MediaTypeTray2"},
         Names{"MediaWeightTray2"}},
        {"storing the value a field holds records it and runs its rules",
         {{"MediaTypeTray2", "Envelope"}, {"MediaWeightTray2", "Thick4"}},
         {"MediaTypeTray2", "Envelope"},
         {{"MediaWeightTray2", "Thick4", "NoSet"}},
         {"MediaTypeTray2", "MediaWeightTray2"}},
    };
    // The last row starts with the refused pair already stored and sets Envelope over Envelope.
    // The type has no old and new value to list, but it is still recorded and the weight is still
    // cleared, so a shortcut that returns early on an equal value would break this case.
    ExpectCases(cases);
}

// Two conditions must hold before a media change reaches the covers: PerfectBindMode is on, and
// PerfectBindTray names the tray whose media changed. Media that covers refuse then moves
// PerfectBindTray, to Tray1 from Tray3 and the roll feeder, and to Tray2 when Tray1 itself is
// refused. If PerfectBindTray is already being set it cannot move, so the tray's type, weight and
// color go to NoSet and its prepunched flag to False instead.
TEST(MediaSetters, TheTrayThatFeedsTheCoversMustHoldMediaThatCoversAllow) {
    // The two rows with PerfectBindMode Blank start alike, with Plain media in the roll feeder, so
    // the weight alone decides: Normal moves the covers to Tray1 and Thick2 leaves them where they
    // are.
    const RuleCase cases[] = {
        {"prepunched media in Tray1 moves the covers to Tray2",
         {{"PerfectBindMode", "2In1"}, {"PerfectBindTray", "Tray1"}},
         {"MediaPrepunchedTray1", "True"},
         {{"MediaPrepunchedTray1", "False", "True"}, {"PerfectBindTray", "Tray1", "Tray2"}},
         {"MediaPrepunchedTray1", "PerfectBindTray"}},
        {"in Tray3 to Tray1",
         {{"PerfectBindMode", "2In1"}, {"PerfectBindTray", "Tray3"}},
         {"MediaPrepunchedTray3", "True"},
         {{"MediaPrepunchedTray3", "False", "True"}, {"PerfectBindTray", "Tray3", "Tray1"}},
         {"MediaPrepunchedTray3", "PerfectBindTray"}},
        {"a Normal weight in the roll feeder moves them to Tray1",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "RollFeeder"}, {"MediaTypeRollFeeder", "Plain"}},
         {"MediaWeightRollFeeder", "Normal"},
         {{"MediaWeightRollFeeder", "NoSet", "Normal"}, {"PerfectBindTray", "RollFeeder", "Tray1"}},
         {"MediaWeightRollFeeder", "PerfectBindTray"}},
        {"a Thick2 weight suits covers",
         {{"PerfectBindMode", "Blank"}, {"PerfectBindTray", "RollFeeder"}, {"MediaTypeRollFeeder", "Plain"}},
         {"MediaWeightRollFeeder", "Thick2"},
         {{"MediaWeightRollFeeder", "NoSet", "Thick2"}},
         {"MediaWeightRollFeeder"}},
        {"without perfect binding the tray stays",
         {{"PerfectBindTray", "Tray1"}},
         {"MediaPrepunchedTray1", "True"},
         {{"MediaPrepunchedTray1", "False", "True"}},
         {"MediaPrepunchedTray1"}},
        {"another tray's media does not matter",
         {{"PerfectBindMode", "2In1"}, {"PerfectBindTray", "Tray1"}},
         {"MediaPrepunchedTray6", "True"},
         {{"MediaPrepunchedTray6", "False", "True"}},
         {"MediaPrepunchedTray6"}},
        {"while the cover tray is being set the tray keeps its role and its media is cleared",
         {{"PerfectBindMode", "2In1"},
          {"PerfectBindTray", "Tray3"},
          {"MediaTypeTray3", "Envelope"},
          {"MediaWeightTray3", "Thick"},
          {"MediaColorTray3", "Blue"},
          {"MediaPrepunchedTray3", "True"}},
         {"MediaWeightTray3", "NoSet"},
         {{"MediaTypeTray3", "Envelope", "NoSet"},
          {"MediaWeightTray3", "Thick", "NoSet"},
          {"MediaColorTray3", "Blue", "NoSet"},
          {"MediaPrepunchedTray3", "True", "False"}},
         {"MediaWeightTray3", "MediaTypeTray3", "MediaColorTray3", "MediaPrepunchedTray3"},
         Names{"PerfectBindTray"}},
        {"the Auto tray feeds no covers",
         {{"PerfectBindMode", "2In1"}, {"InputSlot", "Tray2"}},
         {"MediaWeightAuto", "Thin2"},
         {{"MediaWeightAuto", "NoSet", "Thin2"}},
         {"MediaWeightAuto"}},
    };
    // In the row that clears the media, the setting made is itself a NoSet weight. The envelope
    // type and the prepunched flag left in Tray3 are still examined, which shows that the check
    // covers the tray's media as a whole and not just the field that was set.
    ExpectCases(cases);
}

// Two independent effects are covered. When the envelope unit is known to be missing, OutputMethod
// goes from Print to SaveInUB and WaitMode then drops from Wait to None, while a SecurePrint job
// keeps both. Separately, InputSlot moves from Tray2 to Tray4, and one-sided, face-up printing
// follows from that move. If InputSlot is held, Duplex and FaceUp stay as well.
TEST(SetMediaTypeTray4, EnvelopesInTray4SteerTheOutputMethodAndTheInputTray) {
    // An empty unit list means that the units are known and the envelope unit is absent. That
    // differs from passing no units, where the rule must not assume absence and the job keeps
    // printing.
    const InstallableOptions noEnvelopeUnit = UnitsWith({});
    const InstallableOptions envelopeUnit = UnitsWith({{InstalledUnit::EnvelopeUnit, 1}});
    // The rows about the output method start from the roll feeder, which stays selected when Tray4
    // gets envelopes. This keeps the change of input tray out of their expected results. The rows
    // about the input tray pass no units, which keeps the output method out of theirs.
    const RuleCase cases[] = {
        {"without the envelope unit the job is kept in the user box, where it does not wait",
         {{"InputSlot", "RollFeeder"}, {"WaitMode", "Wait"}},
         {"MediaTypeTray4", "Envelope"},
         {{"MediaTypeTray4", "NoSet", "Envelope"}, {"WaitMode", "Wait", "None"}, {"OutputMethod", "Print", "SaveInUB"}},
         {"MediaTypeTray4", "OutputMethod", "WaitMode"},
         std::nullopt,
         noEnvelopeUnit},
        {"a secure print is not",
         {{"InputSlot", "RollFeeder"}, {"WaitMode", "SecurePrint"}},
         {"MediaTypeTray4", "Envelope"},
         {{"MediaTypeTray4", "NoSet", "Envelope"}},
         {"MediaTypeTray4"},
         std::nullopt,
         noEnvelopeUnit},
        {"nor with the envelope unit installed",
         {{"InputSlot", "RollFeeder"}, {"WaitMode", "Wait"}},
         {"MediaTypeTray4", "Envelope"},
         {{"MediaTypeTray4", "NoSet", "Envelope"}},
         {"MediaTypeTray4"},
         std::nullopt,
         envelopeUnit},
        {"nor when nothing is known of the units",
         {{"InputSlot", "RollFeeder"}, {"WaitMode", "Wait"}},
         {"MediaTypeTray4", "Envelope"},
         {{"MediaTypeTray4", "NoSet", "Envelope"}},
         {"MediaTypeTray4"}},
        // Envelopes in the input tray print one-sided and face up.
        {"the job is fed from Tray4",
         {{"InputSlot", "Tray2"}},
         {"MediaTypeTray4", "Envelope"},
         {{"InputSlot", "Tray2", "Tray4"},
          {"Duplex", "True", "False"},
          {"FaceUp", "False", "True"},
          {"MediaTypeTray4", "NoSet", "Envelope"}},
         {"MediaTypeTray4", "InputSlot", "Duplex", "FaceUp"}},
        {"the roll feeder stays",
         {{"InputSlot", "RollFeeder"}},
         {"MediaTypeTray4", "Envelope"},
         {{"MediaTypeTray4", "NoSet", "Envelope"}},
         {"MediaTypeTray4"}},
        {"an input tray being set stays",
         {{"InputSlot", "Tray2"}},
         {"MediaTypeTray4", "Envelope"},
         {{"MediaTypeTray4", "NoSet", "Envelope"}},
         {"MediaTypeTray4"},
         Names{"InputSlot"}},
        {"envelopes elsewhere steer nothing",
         {{"InputSlot", "Tray2"}, {"WaitMode", "Wait"}},
         {"MediaTypeTray5", "Envelope"},
         {{"MediaTypeTray5", "NoSet", "Envelope"}},
         {"MediaTypeTray5"},
         std::nullopt,
         noEnvelopeUnit},
    };
    // The Tray5 row combines a missing unit, a waiting job and Tray2 as input, the conditions that
    // trigger both effects for Tray4, so it fails if either rule stops looking at the tray.
    ExpectCases(cases);
}

// The order of the rules matters here. The recorded names run MediaTypeTray2, InputSlot,
// MediaWeightTray2, so the input tray is left while Thick4 is still stored, and the refused pair
// is cleared afterwards.
TEST(MediaSetters, TheSelectedTraysMediaIsCheckedAgainstTheOptionsInUseFirst) {
    // The sequence is carried by the list of recorded names, since the list of changes puts
    // InputSlot in front of the setting that caused its change.
    const RuleCase cases[] = {
        {"envelopes in the input tray move the job to the Auto tray, before the pairs are cleared",
         {{"InputSlot", "Tray2"}, {"MediaWeightTray2", "Thick4"}},
         {"MediaTypeTray2", "Envelope"},
         {{"InputSlot", "Tray2", "Auto"},
          {"MediaTypeTray2", "NoSet", "Envelope"},
          {"MediaWeightTray2", "Thick4", "NoSet"}},
         {"MediaTypeTray2", "InputSlot", "MediaWeightTray2"}},
    };
    ExpectCases(cases);
}

}  // namespace
}  // namespace settings
