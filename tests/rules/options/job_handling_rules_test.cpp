// The output method, waiting mode and set numbering setters: forms against
// the form output, waiting modes against saving in a user box, and an
// envelope in tray 4 without the envelope unit.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "settings/lists/pages/page_forms.h"
#include "tests/rules/rule_cases.h"

namespace settings {
namespace {

using testing::Names;
using testing::RuleCase;

// Checks how the output method, the waiting mode and the numbering push other settings out, and
// how far one call can carry. The output method stands in the middle: its rules drop forms,
// tandem, waiting modes and a tray 4 envelope, and the waiting mode's rules change the output
// method, whose own rules then run in turn. The envelope cases therefore also need the installed
// units. Two helpers build a page form block and turn a block into the text expected of its field,
// so that the cases need not spell out bytes.
std::string TwoPageForms() {
    std::vector<PageFormAssignment> forms(2);
    forms[0].formId = 4;
    // The two assignments do not overlap: form 4 takes pages 1 to 2 and form 5 takes page 3 alone.
    forms[0].pages.ranges = {{1, 2}};
    forms[1].formId = 5;
    forms[1].pages.ranges = {{3, 3}};
    std::array<std::uint8_t, kPageSpecificFormsSize> block;
    // A fatal ASSERT cannot stand in a function that returns a value, hence EXPECT.
    EXPECT_TRUE(EncodePageForms(forms, block.data()));
    return std::string(block.begin(), block.end());
}

std::string PageFormsText(const std::string& block) {
    return testing::FieldText(testing::RecordWith({{"PageSpecificForms", block}}),
                              testing::FieldNamed("PageSpecificForms"));
}

// An empty set of units is known to lack the envelope unit. That is not the same as giving no
// units, where the envelope rule does not fire.
const InstallableOptions kNoEnvelopeUnit = testing::UnitsWith({});
const InstallableOptions kEnvelopeUnit = testing::UnitsWith({{InstalledUnit::EnvelopeUnit, 1}});

TEST(SetOutputMethod, FormOutputDropsEveryFormAndThePageForms) {
    const std::string pageForms = TwoPageForms();
    const std::vector<testing::FieldValue> forms = {
        {"JobForm", "#7"}, {"Append", "#8"}, {"Prepend", "#9"}, {"PageSpecificForms", pageForms}};
    // The report fixes the order in which the forms go: JobForm, Append, Prepend, then the page
    // forms. With PageSpecificForms in progress its block stays, though the three other forms are
    // still cleared.
    const RuleCase cases[] = {
        {"every form and the page forms go",
         forms,
         {"OutputMethod", "Form"},
         {{"JobForm", "#7", "#4294967295"},
          {"PageSpecificForms", PageFormsText(pageForms), PageFormsText("")},
          {"Prepend", "#9", "#4294967295"},
          {"Append", "#8", "#4294967295"},
          {"OutputMethod", "Print", "Form"}},
         {"OutputMethod", "JobForm", "Append", "Prepend", "PageSpecificForms"}},
        {"page forms in progress stay",
         forms,
         {"OutputMethod", "Form"},
         {{"JobForm", "#7", "#4294967295"},
          {"Prepend", "#9", "#4294967295"},
          {"Append", "#8", "#4294967295"},
          {"OutputMethod", "Print", "Form"}},
         {"OutputMethod", "JobForm", "Append", "Prepend"},
         Names{"PageSpecificForms"}},
        {"printing keeps the forms",
         forms,
         {"OutputMethod", "SaveInUBAndP"},
         {{"OutputMethod", "Print", "SaveInUBAndP"}},
         {"OutputMethod"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetOutputMethod, WaitingModesAndTandemGiveWay) {
    // SaveInUB withdraws even HoldPrint, and Form withdraws ProofMode1st. SaveInUBAndP is milder:
    // SecurePrint becomes None, but Wait and Tandem stay.
    const RuleCase cases[] = {
        {"saving in a user box: no tandem, no waiting",
         {{"Tandem", "True"}, {"WaitMode", "HoldPrint"}},
         {"OutputMethod", "SaveInUB"},
         {{"Tandem", "True", "False"}, {"WaitMode", "HoldPrint", "None"}, {"OutputMethod", "Print", "SaveInUB"}},
         {"OutputMethod", "Tandem", "WaitMode"}},
        {"form output: no waiting",
         {{"WaitMode", "ProofMode1st"}},
         {"OutputMethod", "Form"},
         {{"WaitMode", "ProofMode1st", "None"}, {"OutputMethod", "Print", "Form"}},
         {"OutputMethod", "WaitMode"}},
        {"saving and printing: no secure print",
         {{"WaitMode", "SecurePrint"}},
         {"OutputMethod", "SaveInUBAndP"},
         {{"WaitMode", "SecurePrint", "None"}, {"OutputMethod", "Print", "SaveInUBAndP"}},
         {"OutputMethod", "WaitMode"}},
        {"saving and printing: waiting stays",
         {{"WaitMode", "Wait"}, {"Tandem", "True"}},
         {"OutputMethod", "SaveInUBAndP"},
         {{"OutputMethod", "Print", "SaveInUBAndP"}},
         {"OutputMethod"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetOutputMethod, AnEnvelopeInTrayFourNeedsTheEnvelopeUnitOrAUserBox) {
    const std::vector<testing::FieldValue> envelope = {{"OutputMethod", "SaveInUB"}, {"MediaTypeTray4", "Envelope"}};
    // Setting Print resets the envelope under three conditions: the units are known, the envelope
    // unit is not among them, and WaitMode is not SecurePrint. Each of the later cases takes one
    // condition away. In the last one OutputMethod is Print from the start, so the field is
    // reported without a difference.
    const RuleCase cases[] = {
        {"printing without the unit resets the envelope",
         envelope,
         {"OutputMethod", "Print"},
         {{"MediaTypeTray4", "Envelope", "NoSet"}, {"OutputMethod", "SaveInUB", "Print"}},
         {"OutputMethod", "MediaTypeTray4"},
         std::nullopt,
         kNoEnvelopeUnit},
        {"with the unit the envelope stays",
         envelope,
         {"OutputMethod", "Print"},
         {{"OutputMethod", "SaveInUB", "Print"}},
         {"OutputMethod"},
         std::nullopt,
         kEnvelopeUnit},
        {"unknown units set no limit",
         envelope,
         {"OutputMethod", "Print"},
         {{"OutputMethod", "SaveInUB", "Print"}},
         {"OutputMethod"}},
        {"secure print keeps the envelope",
         {{"WaitMode", "SecurePrint"}, {"MediaTypeTray4", "Envelope"}},
         {"OutputMethod", "Print"},
         {},
         {"OutputMethod"},
         std::nullopt,
         kNoEnvelopeUnit},
    };
    testing::ExpectCases(cases);
}

TEST(SetWaitMode, KeepsWaitingAndOutputMethodApart) {
    const std::vector<testing::FieldValue> envelope = {{"MediaTypeTray4", "Envelope"}};
    // The first case is a chain of three: Wait turns SaveInUB into Print, and the output method's
    // rule then turns Envelope into NoSet. The second keeps the envelope by moving Print to
    // SaveInUB; WaitMode was None before, so the setter runs its rules even when its own field
    // does not change. With OutputMethod in progress, HoldPrint and SaveInUB remain side by side.
    const RuleCase cases[] = {
        {"waiting turns a user box into printing, whose rule then resets the envelope",
         {{"OutputMethod", "SaveInUB"}, {"MediaTypeTray4", "Envelope"}},
         {"WaitMode", "Wait"},
         {{"MediaTypeTray4", "Envelope", "NoSet"}, {"WaitMode", "None", "Wait"}, {"OutputMethod", "SaveInUB", "Print"}},
         {"WaitMode", "OutputMethod", "MediaTypeTray4"},
         std::nullopt,
         kNoEnvelopeUnit},
        {"printing an envelope without waiting saves it in a user box instead",
         envelope,
         {"WaitMode", "None"},
         {{"OutputMethod", "Print", "SaveInUB"}},
         {"WaitMode", "OutputMethod"},
         std::nullopt,
         kNoEnvelopeUnit},
        {"no envelope rules without known units", envelope, {"WaitMode", "None"}, {}, {"WaitMode"}},
        {"secure print: no tandem, no saving and printing",
         {{"Tandem", "True"}, {"OutputMethod", "SaveInUBAndP"}},
         {"WaitMode", "SecurePrint"},
         {{"Tandem", "True", "False"}, {"WaitMode", "None", "SecurePrint"}, {"OutputMethod", "SaveInUBAndP", "Print"}},
         {"WaitMode", "Tandem", "OutputMethod"}},
        {"proof mode and form output",
         {{"OutputMethod", "Form"}},
         {"WaitMode", "ProofMode"},
         {{"WaitMode", "None", "ProofMode"}, {"OutputMethod", "Form", "Print"}},
         {"WaitMode", "OutputMethod"}},
        {"proof mode goes with saving and printing",
         {{"OutputMethod", "SaveInUBAndP"}},
         {"WaitMode", "ProofMode"},
         {{"WaitMode", "None", "ProofMode"}},
         {"WaitMode"}},
        {"the output method being set stays",
         {{"OutputMethod", "SaveInUB"}},
         {"WaitMode", "HoldPrint"},
         {{"WaitMode", "None", "HoldPrint"}},
         {"WaitMode"},
         Names{"OutputMethod"}},
    };
    testing::ExpectCases(cases);
}

TEST(SetSetNumberingMode, NumberingExcludesTandemAndWatermarksExcludeCopyProtection) {
    const std::vector<testing::FieldValue> both = {{"CopyProtection", "True"}, {"Tandem", "True"}};
    // Copy protection and tandem both start as True, so the lists show which kind withdraws what:
    // a watermark ends both, a stamp ends only tandem, and Off ends nothing.
    const RuleCase cases[] = {
        {"watermarks",
         both,
         {"SetNumberingMode", "WatermarkForAllPages"},
         {{"SetNumberingMode", "Off", "WatermarkForAllPages"},
          {"CopyProtection", "True", "False"},
          {"Tandem", "True", "False"}},
         {"SetNumberingMode", "CopyProtection", "Tandem"}},
        {"stamps",
         both,
         {"SetNumberingMode", "StampFor1stPage"},
         {{"SetNumberingMode", "Off", "StampFor1stPage"}, {"Tandem", "True", "False"}},
         {"SetNumberingMode", "Tandem"}},
        {"off", both, {"SetNumberingMode", "Off"}, {}, {"SetNumberingMode"}},
    };
    testing::ExpectCases(cases);
}

}  // namespace
}  // namespace settings
