// The constraint sets built from a record: the entries that the rules of
// each set leave in the four lists, case by case.
#include "ui/app/engine/constraints/constraint_sets.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "rules/units/unit_availability.h"
#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/record/installable_options.h"
#include "tests/rules/random_rule_calls.h"
#include "tests/rules/rules_harness.h"
#include "tests/ui/app/engine/constraint_entries.h"

namespace kestrum {
namespace {

using settings::InstalledUnit;
using settings::testing::FieldValue;
using settings::testing::RecordWith;
using settings::testing::UnitsWith;
using testing::ExpectedEntry;
using testing::List;
using testing::NamesFromTo;
using testing::ValueNames;

// As an expected value this becomes an optional that holds an empty vector, while kNoEntry becomes
// an optional that holds nothing. The two never compare equal, so a case that expects kWhole fails
// when the list has no entry for the field.
const ValueNames kWhole = {};
const std::optional<ValueNames> kNoEntry = std::nullopt;

// Cases are filled in by position, so the order of the members is part of how every case is
// written. The last three have defaults: a case that names no units and no capability is built
// with UnitsWith({}) and a null capability.
struct ConstraintCase {
    const char* title;
    std::vector<FieldValue> record;
    std::vector<ExpectedEntry> expected;
    settings::InstallableOptions installed = UnitsWith({});
    // Borrowed, not owned: the object pointed to has to live until the case has been built and
    // checked.
    const settings::DeviceAuthCapability* capability = nullptr;
    std::uint8_t capabilityKept = 0;
};

// The entries in the result hold addresses inside `record`, so they can be looked up only through
// that same object and only while it lives. Each call starts from empty lists.
UiConstraints Build(const settings::CoreData& record, const ConstraintCase& c) {
    UiConstraints constraints;
    BuildConstraintSets(constraints, record, c.installed, c.capability, c.capabilityKept);
    return constraints;
}

// Every case gets its own record and its own lists, so no case sees entries left by another. Only
// the fields a case names are compared; other entries in the lists go unnoticed, which lets a case
// concentrate on the rule it is about.
void ExpectCases(std::span<const ConstraintCase> cases) {
    for (const ConstraintCase& c : cases) {
        // One object serves both the build and the lookup. Calling RecordWith a second time for
        // the lookup would give equal bytes at another address, and every entry would seem to be
        // absent.
        const settings::CoreData record = RecordWith(c.record);
        testing::ExpectEntries(Build(record, c), record, c.expected, c.title);
    }
}

// Appends to its own copy of `first`, so the caller's names stay as they were. The parts have to
// be joined in the order the entry holds them, because vectors are compared position by position.
ValueNames Join(ValueNames first, const ValueNames& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Layout None and Booklet are mirror cases: the first turns Gutter and Creep off and Duplex and
// NUpCount on, the second does the reverse. Where a case also expects kNoEntry in the opposite
// list, it checks that the field has not ended up in both. That can be legitimate, though: with
// the single-sided driver shift, ShiftFrontBack is enabled as a whole while only its value True is
// disabled.
TEST(SettingConstraints, EachRuleFollowsItsCondition) {
    // Counts act as limits here. Two crease pieces leave position 2 on and turn positions 3 and 4
    // off; one tab turns Tab1Height off and two turn it on. Both screening cases hold Thinning at
    // Level1, so the change of ThinObject from enabled to disabled comes from the screening and
    // its angle.
    const ConstraintCase cases[] = {
        {"no layout",
         {{"Layout", "None"}},
         {{List::Disabled, "Gutter", kWhole},
          {List::Disabled, "Creep", kWhole},
          {List::Enabled, "Duplex", kWhole},
          {List::Enabled, "NUpCount", kWhole}}},
        {"booklet",
         {{"Layout", "Booklet"}},
         {{List::Enabled, "Gutter", kWhole},
          {List::Enabled, "Creep", kWhole},
          {List::Disabled, "Duplex", kWhole},
          {List::Disabled, "NUpCount", kWhole},
          {List::Enabled, "Duplex", kNoEntry}}},
        {"two crease pieces",
         {{"Crease", "2Pieces"}},
         {{List::Enabled, "CreasePosition2Value", kWhole},
          {List::Disabled, "CreasePosition3Value", kWhole},
          {List::Disabled, "CreasePosition4Value", kWhole}}},
        {"creased multi-sheet centre fold",
         {{"Fold", "MultiCenterFold"}, {"Crease", "1Piece"}},
         {{List::Disabled, "FaceUp", kWhole},
          {List::Disabled, "CreaseSide", kWhole},
          {List::Disabled, "CreasePosition1Value", kWhole}}},
        {"driver shift of the front only, single-sided",
         {{"ImageShiftType", "DriverSettings"}, {"ShiftFrontBack", "False"}, {"Duplex", "False"}},
         {{List::Enabled, "HorizontalShift", kWhole},
          {List::Disabled, "HorizontalShiftBack", kWhole},
          {List::Enabled, "ShiftFrontBack", kWhole},
          {List::Disabled, "ShiftFrontBack", ValueNames{"True"}}}},
        {"no image shift takes the whole shift away",
         {{"ImageShiftType", "Off"}, {"Duplex", "True"}},
         {{List::Disabled, "ShiftFrontBack", kWhole}, {List::Enabled, "ShiftFrontBack", kNoEntry}}},
        {"dot screening with the default angle",
         {{"Screening", "Dot"}, {"ScreenAngle", "45"}, {"Thinning", "Level1"}},
         {{List::Enabled, "ScreenFreq", kWhole}, {List::Enabled, "ThinObject", kWhole}}},
        {"another screen angle",
         {{"Screening", "Photo"}, {"ScreenAngle", "30"}, {"Thinning", "Level1"}},
         {{List::Disabled, "ScreenDot", kWhole}, {List::Disabled, "ThinObject", kWhole}}},
        {"one tab", {{"Tab1NumOfTabs", "1"}}, {{List::Disabled, "Tab1Height", kWhole}}},
        {"two tabs", {{"Tab1NumOfTabs", "2"}}, {{List::Enabled, "Tab1Height", kWhole}}},
        {"tab image shift", {{"TabImageShift", "True"}}, {{List::Disabled, "Tab2FontName", kWhole}}},
        {"a standard sheet", {{"PageSize", "A4"}}, {{List::Disabled, "PrintPosition", kWhole}}},
        {"a wide sheet", {{"PageSize", "TNA4W"}}, {{List::Enabled, "PrintPosition", kWhole}}},
        {"a custom sheet", {{"PageSize", "#36"}}, {{List::Enabled, "PrintPosition", kWhole}}},
        {"a size that leaves full bleed free", {{"PageSize", "A4"}}, {{List::Enabled, "FullBleed", kWhole}}},
        {"a size that forbids full bleed", {{"PageSize", "SRA3"}}, {{List::Disabled, "FullBleed", kWhole}}},
    };
    ExpectCases(cases);
}

// The sizes from TNA3W to TNStatementW form a block inside the full range. For an A4 page that
// block is disabled and the enabled entry holds the two parts around it, Auto to Postcard and
// TNA4Tab1 to 16K. For a custom or a wide page nothing is disabled and the enabled entry runs
// through the whole range.
TEST(SettingConstraints, WideTargetSizesNeedAWideOrCustomPage) {
    // The enabled entry lists the sizes one by one even when none is left out, so kWhole, which is
    // an empty list, would not match it.
    const ValueNames allSizes = NamesFromTo("TargetPaperSize", "Auto", "16K");
    const ConstraintCase cases[] = {
        {"A4",
         {{"PageSize", "A4"}},
         {{List::Disabled, "TargetPaperSize", NamesFromTo("TargetPaperSize", "TNA3W", "TNStatementW")},
          {List::Enabled, "TargetPaperSize",
           Join(NamesFromTo("TargetPaperSize", "Auto", "Postcard"),
                NamesFromTo("TargetPaperSize", "TNA4Tab1", "16K"))}}},
        {"custom",
         {{"PageSize", "#36"}},
         {{List::Disabled, "TargetPaperSize", kNoEntry}, {List::Enabled, "TargetPaperSize", allSizes}}},
        {"wide",
         {{"PageSize", "TNStatementW"}},
         {{List::Disabled, "TargetPaperSize", kNoEntry}, {List::Enabled, "TargetPaperSize", allSizes}}},
    };
    ExpectCases(cases);
}

// Portrait and landscape trade the same four Layout values: the Top and Bottom pair is hidden in
// portrait and shown in landscape, the Left and Right pair the other way round. The entries are
// compared in full, so a fifth Layout value in either list would fail the case.
TEST(PresenceConstraints, OrientationAndBindingLeaveValuesOut) {
    // Without this unit the staple is hidden as a whole, as the "no stapler" case further down
    // expects, and the effect of the binding on single staples could not be seen.
    const settings::InstallableOptions stapler = UnitsWith({{InstalledUnit::Stapler, 1}});
    const ConstraintCase cases[] = {
        {"portrait",
         {{"Orientation", "Port"}},
         {{List::Hidden, "Layout", ValueNames{"2RepeatReverseTop", "2RepeatReverseBottom"}},
          {List::Shown, "Layout", ValueNames{"2RepeatReverseLeft", "2RepeatReverseRight"}}}},
        {"landscape",
         {{"Orientation", "Land"}},
         {{List::Hidden, "Layout", ValueNames{"2RepeatReverseLeft", "2RepeatReverseRight"}},
          {List::Shown, "Layout", ValueNames{"2RepeatReverseTop", "2RepeatReverseBottom"}}}},
        // The shown entry loses both its values and stands for the whole
        // field.
        {"right binding",
         {{"Binding", "Right"}},
         {{List::Hidden, "Staple", ValueNames{"1StapleLeft", "1StapleRight"}}, {List::Shown, "Staple", kWhole}},
         stapler},
    };
    ExpectCases(cases);
}

// Listed in the order in which the disabled entry holds them. None and MultiCenterFold are Fold
// values too but are not in this list, so the cases that expect it also require that the media
// rules leave those two alone.
const ValueNames kFoldsOfTheMultiFolder = {"ZFold1", "ZFold2",         "CenterFold", "LetterFold",
                                           "ZigZag", "DoubleParallel", "GateFold"};

// A value is turned off only when both trays refuse it. Thick3 in Tray1 and in the Auto tray
// disables the folds, while Normal in either of them leaves Fold without a disabled entry. With
// the Auto tray selected, both questions go to the same tray, so its refusal alone is enough.
TEST(MediaConstraints, TheSelectedTrayAndThenTheAutoTrayDecide) {
    // The field's present value matters as much as the paper. Thick3 disables the folds while Fold
    // is None, but the same paper with CenterFold chosen leaves no entry. FaceUp is seen from its
    // other side: while it is True, the value that gets disabled is False.
    const ConstraintCase cases[] = {
        {"the Auto tray selected, asked twice",
         {{"InputSlot", "Auto"}, {"MediaWeightAuto", "Thick3"}, {"Fold", "None"}},
         {{List::Disabled, "Fold", kFoldsOfTheMultiFolder}}},
        {"both trays refuse",
         {{"InputSlot", "Tray1"}, {"MediaWeightTray1", "Thick3"}, {"MediaWeightAuto", "Thick3"}, {"Fold", "None"}},
         {{List::Disabled, "Fold", kFoldsOfTheMultiFolder}}},
        {"the selected tray allows what the Auto tray refuses",
         {{"InputSlot", "Tray1"}, {"MediaWeightTray1", "Normal"}, {"MediaWeightAuto", "Thick3"}, {"Fold", "None"}},
         {{List::Disabled, "Fold", kNoEntry}}},
        {"the Auto tray allows what the selected tray refuses",
         {{"InputSlot", "Tray1"}, {"MediaWeightTray1", "Thick3"}, {"MediaWeightAuto", "Normal"}, {"Fold", "None"}},
         {{List::Disabled, "Fold", kNoEntry}}},
        {"a fold chosen: the media rules of the fold no longer fire",
         {{"InputSlot", "Auto"}, {"MediaWeightAuto", "Thick3"}, {"Fold", "CenterFold"}},
         {{List::Disabled, "Fold", kNoEntry}}},
        {"face-down output is guarded while the output is face up",
         {{"InputSlot", "Auto"}, {"MediaWeightAuto", "Thick7"}, {"FaceUp", "True"}},
         {{List::Disabled, "FaceUp", ValueNames{"False"}}}},
        {"stapling thin paper",
         {{"InputSlot", "Auto"}, {"MediaWeightAuto", "Thin2"}, {"Staple", "None"}},
         {{List::Disabled, "Staple",
           ValueNames{"1Staple", "1StapleLeft", "1StapleRight", "2StaplesNarrow", "2StaplesNormal", "2StaplesWide"}}}},
    };
    ExpectCases(cases);
}

// A build adds to what the lists already hold and does not empty them. Fold is off as a whole
// beforehand, and the rules for Thick3, which in empty lists leave an entry naming seven folds,
// must not narrow that to single values. A caller that wants a fresh start has to clear the lists
// first, as the random test at the end does.
TEST(ConstraintSets, EntriesPutThereBeforeStayInForce) {
    const settings::CoreData record =
        RecordWith({{"Fold", "None"}, {"InputSlot", "Auto"}, {"MediaWeightAuto", "Thick3"}});
    // The address of Fold inside this record is the key under which the lists hold it, so the same
    // `record` has to be used for the build and for every check below.
    const void* fold = settings::FieldBytes<settings::field::Fold>(record).data();
    UiConstraints constraints;
    SetFieldState(fold, true, constraints.Enabled(), constraints.Disabled());
    BuildConstraintSets(constraints, record, UnitsWith({{InstalledUnit::MultiFolder, 1}}), nullptr, 0);
    EXPECT_EQ(testing::EntryOf(constraints.Disabled(), record, "Fold"), kWhole);
    EXPECT_EQ(testing::EntryOf(constraints.Enabled(), record, "Fold"), kNoEntry);
    // The query has to agree with the raw entries checked above, not just the lists themselves.
    EXPECT_FALSE(constraints.IsFieldEnabled(fold));
}

// Twelve trays, Tray1 to Tray11 and the RollFeeder, first get the media type #10, which leaves
// none of them to choose for covers. The second record then frees one of them, so that the two
// cases differ in a single tray.
TEST(PerfectBindTrayConstraints, CoverTraysThatTheChoiceWouldNotKeepAreDisabled) {
    std::vector<FieldValue> noTray = {{"PerfectBindMode", "Blank"}};
    for (const char* tray : {"Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "Tray6", "Tray7", "Tray8", "Tray9", "Tray10",
                             "Tray11", "RollFeeder"})
        noTray.push_back({std::string("MediaType") + tray, "#10"});
    std::vector<FieldValue> onlyTray2 = noTray;
    // The list now has two pairs for MediaTypeTray2. The case depends on the later one winning, so
    // this line must come after the copy of `noTray` and not before it.
    onlyTray2.push_back({"MediaTypeTray2", "Plain"});
    const settings::InstallableOptions binder = UnitsWith({{InstalledUnit::Binder, 1}});
    // With no tray left, the trays are disabled one by one and so are the four modes named here,
    // while both fields keep an enabled entry for the whole. A single usable tray is enough to
    // bring the modes back: PerfectBindMode then has no disabled entry, and PerfectBindTray loses
    // every tray from Tray1 to the RollFeeder except Tray2.
    const ConstraintCase cases[] = {
        {"no tray present",
         noTray,
         {{List::Disabled, "PerfectBindMode", ValueNames{"1In1Portrait", "1In1Landscape", "2In1", "3In1"}},
          {List::Enabled, "PerfectBindMode", kWhole},
          {List::Disabled, "PerfectBindTray", NamesFromTo("PerfectBindTray", "Tray1", "RollFeeder")},
          {List::Enabled, "PerfectBindTray", kWhole}},
         binder},
        {"only Tray2 can feed covers",
         onlyTray2,
         {{List::Disabled, "PerfectBindMode", kNoEntry},
          {List::Disabled, "PerfectBindTray", Join({"Tray1"}, NamesFromTo("PerfectBindTray", "Tray3", "RollFeeder"))}},
         binder},
    };
    ExpectCases(cases);

    // ExpectCases keeps neither its records nor its constraints, so the first case is built once
    // more for a question that entries alone do not answer.
    const settings::CoreData record = RecordWith(noTray);
    const UiConstraints constraints = Build(record, cases[0]);
    const void* mode = settings::FieldBytes<settings::field::PerfectBindMode>(record).data();
    // Blank is the value the record holds and is not among the disabled modes, so it has to stay
    // available even when no tray can be used.
    EXPECT_TRUE(constraints.IsValueEnabled(mode, settings::values::PerfectBindMode::kBlank));
}

// FormPrintPattern is on in just one of the three form cases, the form of exactly one page.
// JobForm -1 turns it off although the page count is 1, and JobForm 0 turns it off when the count
// is 3, so both conditions have to hold.
TEST(JobConstraints, FormsSecurePrintAndTheEnvelopeTray) {
    // Passed only by the last case, which sets no record values. It expects the same two Tray4
    // entries as secure print and saving in the box do without the unit.
    const settings::InstallableOptions envelopeUnit = UnitsWith({{InstalledUnit::EnvelopeUnit, 1}});
    // For Tray4 both lists are pinned each time. Checking only the disabled list would not tell a
    // value that was never enabled from one that was enabled first and turned off later, and these
    // two leave different enabled entries.
    const ConstraintCase cases[] = {
        {"no form, one page",
         {{"JobForm", "-1"}, {"JobFormPageCount", "1"}},
         {{List::Disabled, "FormPrintPattern", kWhole}}},
        {"a form of one page",
         {{"JobForm", "0"}, {"JobFormPageCount", "1"}},
         {{List::Enabled, "FormPrintPattern", kWhole}, {List::Disabled, "FormPrintPattern", kNoEntry}}},
        {"a form of three pages",
         {{"JobForm", "0"}, {"JobFormPageCount", "3"}},
         {{List::Disabled, "FormPrintPattern", kWhole}}},
        {"secure print",
         {{"WaitMode", "SecurePrint"}},
         {{List::Enabled, "WaitModeSecurePrintId", kWhole}, {List::Enabled, "WaitModePassword", kWhole}}},
        {"held print", {{"WaitMode", "HoldPrint"}}, {{List::Disabled, "WaitModePassword", kWhole}}},
        // The first combination fires: the value is off before any rule
        // could put it on.
        {"envelopes in Tray4 without the unit, printed at once",
         {{"WaitMode", "None"}, {"OutputMethod", "Print"}},
         {{List::Disabled, "MediaTypeTray4", ValueNames{"Envelope"}}, {List::Enabled, "MediaTypeTray4", kNoEntry}}},
        // Earlier combinations put the value on; turned off, it leaves an
        // enabled entry for the whole field.
        {"envelopes in Tray4 without the unit, waiting for a form",
         {{"WaitMode", "Wait"}, {"OutputMethod", "Form"}},
         {{List::Disabled, "MediaTypeTray4", ValueNames{"Envelope"}}, {List::Enabled, "MediaTypeTray4", kWhole}}},
        {"envelopes in Tray4 for secure print",
         {{"WaitMode", "SecurePrint"}},
         {{List::Disabled, "MediaTypeTray4", kNoEntry}, {List::Enabled, "MediaTypeTray4", ValueNames{"Envelope"}}}},
        {"envelopes in Tray4 saved in the box",
         {{"OutputMethod", "SaveInUB"}},
         {{List::Disabled, "MediaTypeTray4", kNoEntry}, {List::Enabled, "MediaTypeTray4", ValueNames{"Envelope"}}}},
        {"envelopes in Tray4 with the unit",
         {},
         {{List::Disabled, "MediaTypeTray4", kNoEntry}, {List::Enabled, "MediaTypeTray4", ValueNames{"Envelope"}}},
         envelopeUnit},
    };
    ExpectCases(cases);
}

// With a null capability, UserAuthentication and AccountTrack end up in neither list, since the
// rules that would place them are not applied. UserAuthenticationPublic is enabled all the same,
// so a missing capability does not silence everything about authentication.
TEST(JobConstraints, TheCapabilityRulesNeedACapability) {
    // The two capabilities differ in both settings. Public mode 2 with track type 3 turns
    // UserAuthenticationPublic, AccountTrack and the department name off but leaves the account
    // password on; public mode 1 with track type 4 turns the first three on.
    settings::DeviceAuthCapability publicRefused;
    publicRefused.SetPublicMode(2);
    publicRefused.SetTrackType(3);
    settings::DeviceAuthCapability publicAllowed;
    publicAllowed.SetPublicMode(1);
    publicAllowed.SetTrackType(4);
    // Fills in the two members behind `installed`, which a case would otherwise have to write out
    // to reach them. Only the address of `capability` is stored, so the argument must be a named
    // object that outlives the cases, never a temporary.
    const auto Given = [](ConstraintCase c, const settings::DeviceAuthCapability& capability, std::uint8_t kept) {
        c.capability = &capability;
        c.capabilityKept = kept;
        return c;
    };
    // The "kept" and "not kept" cases share record and capability and differ only in the last
    // argument. With 1, UserAuthentication is disabled as a whole; with 0 it is enabled as a whole
    // and just ExternalServer and RelayServer are disabled.
    const ConstraintCase cases[] = {
        {"none given",
         {{"UserAuthentication", "MainBody"}},
         {{List::Enabled, "UserAuthentication", kNoEntry},
          {List::Disabled, "UserAuthentication", kNoEntry},
          {List::Enabled, "AccountTrack", kNoEntry},
          {List::Disabled, "AccountTrack", kNoEntry},
          {List::Enabled, "UserAuthenticationPublic", kWhole}}},
        Given({"kept",
               {{"UserAuthentication", "MainBody"}},
               {{List::Enabled, "UserAuthentication", kNoEntry}, {List::Disabled, "UserAuthentication", kWhole}}},
              publicAllowed, 1),
        Given({"not kept",
               {{"UserAuthentication", "MainBody"}},
               {{List::Enabled, "UserAuthentication", kWhole},
                {List::Disabled, "UserAuthentication", ValueNames{"ExternalServer", "RelayServer"}}}},
              publicAllowed, 0),
        Given({"public users and account tracking with authentication",
               {{"UserAuthentication", "MainBody"}, {"AccountTrack", "True"}},
               {{List::Enabled, "UserAuthenticationPublic", kWhole},
                {List::Enabled, "AccountTrack", kWhole},
                {List::Enabled, "AccountTrackDepartmentName", kWhole}}},
              publicAllowed, 1),
        Given({"no public users, access codes only",
               {{"UserAuthentication", "MainBody"}, {"AccountTrack", "True"}},
               {{List::Disabled, "UserAuthenticationPublic", kWhole},
                {List::Disabled, "AccountTrack", kWhole},
                {List::Disabled, "AccountTrackDepartmentName", kWhole},
                {List::Enabled, "AccountTrackPassword", kWhole}}},
              publicRefused, 1),
    };
    ExpectCases(cases);
}

// What counts is the media type of the tray in use. Slot #13 lies past the last tray, so the type
// of the Auto tray decides instead, and Envelope there disables InputSlot and Fold just as a
// selected tray would.
TEST(EnvelopeConstraints, EnvelopesInTheSelectedTrayTakeFinishingAway) {
    // OutputBin differs from the other fields: with envelopes it loses five named bins instead of
    // being disabled as a whole. The same five make up its enabled entry for plain paper, so the
    // two cases together show them move from one list to the other.
    const ConstraintCase cases[] = {
        // The media rules put the bins on first, so the enabled entry that
        // loses them all stands for the whole field.
        {"envelopes selected",
         {{"InputSlot", "Tray4"}, {"MediaTypeTray4", "Envelope"}},
         {{List::Disabled, "InputSlot", kWhole},
          {List::Disabled, "Duplex", kWhole},
          {List::Enabled, "Duplex", kNoEntry},
          {List::Disabled, "Staple", kWhole},
          {List::Disabled, "HeaderPage", kWhole},
          {List::Disabled, "RingBinding", kWhole},
          {List::Disabled, "OutputBin",
           ValueNames{"Stacker1Main", "Stacker2Main", "Stacker3Main", "MultiFoldMain", "MultiFoldSub"}},
          {List::Enabled, "OutputBin", kWhole}}},
        {"envelopes in the Auto tray for an index beyond the trays",
         {{"InputSlot", "#13"}, {"MediaTypeAuto", "Envelope"}},
         {{List::Disabled, "InputSlot", kWhole}, {List::Disabled, "Fold", kWhole}}},
        {"plain paper",
         {{"InputSlot", "Tray4"}, {"MediaTypeTray4", "Plain"}},
         {{List::Enabled, "InputSlot", kWhole},
          {List::Disabled, "InputSlot", kNoEntry},
          {List::Enabled, "OutputBin",
           ValueNames{"Stacker1Main", "Stacker2Main", "Stacker3Main", "MultiFoldMain", "MultiFoldSub"}}}},
    };
    ExpectCases(cases);
}

// Hiding comes in two grades. Without units, Punch, OutputBin and Fold are hidden as a whole; with
// a unit that covers part of the values, only the rest are hidden. Weights and types are hidden
// per tray: without units Tray1 loses only Thick7, while the RollFeeder loses Thick5 to Thick7.
TEST(InstalledOptionConstraints, WhatTheUnitsCannotDoIsHidden) {
    // The number given for a unit matters, not just its presence. With the envelope unit and
    // PaperSources 1, Tray4 shows Envelope and hides the other types; with PaperSources 2,
    // Envelope is hidden along with them and no shown entry remains. Likewise PaperSources 0 hides
    // Thick7 for the Auto tray, and 1 leaves MediaWeightAuto in neither list.
    const ConstraintCase cases[] = {
        {"no units",
         {},
         {{List::Hidden, "Punch", kWhole},
          {List::Hidden, "OutputBin", kWhole},
          {List::Hidden, "Fold", kWhole},
          {List::Hidden, "MediaWeightTray1", ValueNames{"Thick7"}},
          {List::Hidden, "MediaWeightRollFeeder", ValueNames{"Thick5", "Thick6", "Thick7"}},
          {List::Hidden, "MediaTypeTray11", ValueNames{"Envelope"}}}},
        // The punch itself is shown as a whole before the unit's own values
        // are hidden.
        {"a punch unit for two and four holes",
         {},
         {{List::Hidden, "Punch", ValueNames{"GBCStreampunch", "3Holes"}}, {List::Shown, "Punch", kWhole}},
         UnitsWith({{InstalledUnit::PunchUnit, 3}})},
        {"one stacker of the second kind",
         {},
         {{List::Hidden, "OutputBin",
           ValueNames{"StackerAuto", "Stacker2Main", "Stacker3Main", "Stacker2Sub", "Stacker3Sub", "MultiFoldMain",
                      "MultiFoldSub", "SaddleSub", "BinderSub", "StaplerMain", "StaplerSub",
                      "ThirdPartyFinisherTray"}}},
         UnitsWith({{InstalledUnit::Stacker, 4}})},
        {"the envelope unit",
         {},
         {{List::Hidden, "MediaTypeTray4",
           ValueNames{"NoSet", "Plain", "Coated", "Coated2", "Bond", "Book", "Rough", "Interleaved", "Embossed"}},
          {List::Shown, "MediaTypeTray4", ValueNames{"Envelope"}}},
         UnitsWith({{InstalledUnit::EnvelopeUnit, 1}, {InstalledUnit::PaperSources, 1}})},
        {"the envelope unit with paper sources of kind 2",
         {},
         {{List::Hidden, "MediaTypeTray4",
           Join(NamesFromTo("MediaTypeTray4", "NoSet", "Interleaved"), {"Embossed", "Envelope"})},
          {List::Shown, "MediaTypeTray4", kNoEntry}},
         UnitsWith({{InstalledUnit::EnvelopeUnit, 1}, {InstalledUnit::PaperSources, 2}})},
        {"no paper-feed unit: the Auto tray's heaviest paper is hidden",
         {},
         {{List::Hidden, "MediaWeightAuto", ValueNames{"Thick7"}}, {List::Shown, "MediaWeightAuto", kNoEntry}},
         UnitsWith({{InstalledUnit::PaperSources, 0}})},
        {"one paper-feed unit: the rule on the Auto tray's heaviest paper is not evaluated",
         {},
         {{List::Hidden, "MediaWeightAuto", kNoEntry}, {List::Shown, "MediaWeightAuto", kNoEntry}},
         UnitsWith({{InstalledUnit::PaperSources, 1}})},
    };
    ExpectCases(cases);
}

// PaperSources 3 provides trays up to Tray8, so each tray option hides what lies beyond. Shown
// entries begin at Tray3 because Tray1 and Tray2 appear in neither list. The tab options have no
// RollFeeder to hide and stop at Tray11, while PerfectBindTray also loses its PITray and PFUTray
// values and is shown as a whole.
TEST(InstalledOptionConstraints, PaperSourcesHideTheTraysTheyLack) {
    // The second case fixes what an unknown number does: kind 9 hides no tray, and everything from
    // Tray3 on is shown.
    const ConstraintCase cases[] = {
        {"two paper-feed units",
         {},
         {{List::Hidden, "InputSlot", ValueNames{"Tray9", "Tray10", "Tray11", "RollFeeder"}},
          {List::Shown, "InputSlot", NamesFromTo("InputSlot", "Tray3", "Tray8")},
          {List::Hidden, "HeaderPage", ValueNames{"Tray9", "Tray10", "Tray11", "RollFeeder"}},
          {List::Hidden, "FrontCoverTray", ValueNames{"Tray9", "Tray10", "Tray11", "RollFeeder"}},
          {List::Hidden, "BackCoverTray", ValueNames{"Tray9", "Tray10", "Tray11", "RollFeeder"}},
          {List::Hidden, "PerfectBindTray",
           ValueNames{"Tray9", "Tray10", "Tray11", "RollFeeder", "PITray1", "PITray2", "PFUTray1", "PFUTray2",
                      "PFUTray3"}},
          {List::Shown, "PerfectBindTray", kWhole},
          {List::Hidden, "Tab1Tray", ValueNames{"Tray9", "Tray10", "Tray11"}},
          {List::Shown, "Tab1Tray", NamesFromTo("Tab1Tray", "Tray3", "Tray8")},
          {List::Hidden, "Tab2Tray", ValueNames{"Tray9", "Tray10", "Tray11"}}},
         UnitsWith({{InstalledUnit::PaperSources, 3}, {InstalledUnit::Binder, 1}})},
        {"a kind the paper sources do not have",
         {},
         {{List::Hidden, "InputSlot", kNoEntry},
          {List::Shown, "InputSlot", NamesFromTo("InputSlot", "Tray3", "RollFeeder")},
          {List::Hidden, "Tab2Tray", kNoEntry},
          {List::Shown, "Tab2Tray", NamesFromTo("Tab2Tray", "Tray3", "Tray11")}},
         UnitsWith({{InstalledUnit::PaperSources, 9}})},
    };
    ExpectCases(cases);
}

// The stapler's rule on the staple as a whole comes after the binding's
// rules on single staples.
TEST(InstalledOptionConstraints, TheStaplerDecidesAfterTheBinding) {
    // With top binding only 1Staple is hidden and the field itself is shown. Without a stapler the
    // whole-field entry must replace whatever the binding's rules wrote for single staples, which
    // is why the shown list may have no entry left.
    const ConstraintCase cases[] = {
        {"top binding with a stapler",
         {{"Binding", "Top"}},
         {{List::Hidden, "Staple", ValueNames{"1Staple"}}, {List::Shown, "Staple", kWhole}},
         UnitsWith({{InstalledUnit::Stapler, 1}})},
        {"no stapler", {{"Binding", "Left"}}, {{List::Hidden, "Staple", kWhole}, {List::Shown, "Staple", kNoEntry}}},
    };
    ExpectCases(cases);
}

// Every kind of paper sources hides in each tray option exactly the trays
// that the installed-unit checks of the settings model find unavailable.
TEST(InstalledOptionConstraints, TheHiddenTraysAreTheUnavailableOnes) {
    // Indexed by the tray number that TrayUnavailable takes: 1 to 11 are Tray1 to Tray11 and 12 is
    // the RollFeeder. The empty name at 0 only keeps the numbers in step.
    const char* const trayNames[] = {"",      "Tray1", "Tray2", "Tray3",  "Tray4",  "Tray5",     "Tray6",
                                     "Tray7", "Tray8", "Tray9", "Tray10", "Tray11", "RollFeeder"};
    const settings::CoreData record = RecordWith({});
    // The range runs on to 9, the kind that the test above treats as one the paper sources do not
    // have, so that the lists and the unit checks are compared for an unknown kind too.
    for (std::uint8_t kind = 0; kind <= 9; ++kind) {
        const settings::InstallableOptions units = UnitsWith({{InstalledUnit::PaperSources, kind}});
        UiConstraints constraints;
        BuildConstraintSets(constraints, record, units, nullptr, 0);
        for (const char* option : {"InputSlot", "HeaderPage", "FrontCoverTray", "BackCoverTray", "Tab1Tray"}) {
            // The conversion to std::string makes this a comparison of characters; two plain
            // `const char*` would be compared by address.
            const bool hasRollFeeder = std::string(option) != "Tab1Tray";
            ValueNames unavailable;
            ValueNames available;
            // Starts at 3 because the first two trays get no entry. Every number goes into exactly
            // one of the two vectors and in rising order, which is the order the entries are
            // expected to have.
            for (std::uint8_t tray = 3; tray <= (hasRollFeeder ? 12 : 11); ++tray)
                (rules::TrayUnavailable(tray, units) ? unavailable : available).push_back(trayNames[tray]);
            // An empty vector would mean an entry for the whole field, so no names at all has to
            // become kNoEntry. Kind 9, for example, has no unavailable tray and so expects no
            // hidden entry.
            const auto entry = [](const ValueNames& names) { return names.empty() ? kNoEntry : names; };
            // `int{kind}` prints the number; a std::uint8_t sent to a stream comes out as a
            // character.
            EXPECT_EQ(testing::EntryOf(constraints.Hidden(), record, option), entry(unavailable))
                << option << " with paper sources of kind " << int{kind};
            EXPECT_EQ(testing::EntryOf(constraints.Shown(), record, option), entry(available))
                << option << " with paper sources of kind " << int{kind};
        }
    }
}

// Covers every entry of all four lists, unlike ExpectEntries, which looks only at the fields it is
// told about. Since entries hold addresses, both sides have to be built from the same record
// object.
bool SameLists(const UiConstraints& a, const UiConstraints& b) {
    return a.Enabled() == b.Enabled() && a.Disabled() == b.Disabled() && a.Shown() == b.Shown() &&
           a.Hidden() == b.Hidden();
}

// Over random records, units and capabilities, one after the other as a
// session's changes come, the build into empty lists leaves the entries, in
// the order, of the rules written one by one into the lists: also when the
// entries of the shown/hidden pair are those kept from a build before, as
// they are when a record follows one of the same units, orientation and
// binding.
TEST(ConstraintSets, BuildFieldByFieldEndsAsEntryByEntry) {
    namespace f = settings::field;
    using settings::testing::Uniform;
    // The fixed seed repeats the same sequence in every run, so a round that fails will fail again
    // under the same number.
    settings::testing::Random random(3);
    settings::DeviceAuthCapability capability;
    settings::CoreData record = settings::testing::RandomRecord(random);
    settings::InstallableOptions units = UnitsWith({});
    // Lives through all rounds, while its counterpart is made anew in each one. Anything that a
    // build wrongly carries over from the last round therefore shows up as a difference.
    UiConstraints fieldByField;
    for (int round = 0; round < 600; ++round) {
        // Adds the round to each failure below; the comparison itself reports only true or false.
        SCOPED_TRACE("round " + std::to_string(round));
        const settings::CoreData before = record;
        // Assigned in place, so the record keeps its address from round to round and entries kept
        // from an earlier build still point into it.
        record = settings::testing::RandomRecord(random);
        // Random records would seldom agree in both fields by chance. Carrying them over in about
        // half the rounds, with new units drawn in about one of four, leaves roughly 3/8 of the
        // rounds, some 225 of 600, where units, orientation and binding all stay the same and kept
        // entries can be reused.
        if (Uniform(random, 0, 1) == 0) {
            settings::Set<f::Orientation>(record, settings::Get<f::Orientation>(before));
            settings::Set<f::Binding>(record, settings::Get<f::Binding>(before));
        }
        // RandomUnits may give no result; the set without units then takes its place.
        if (Uniform(random, 0, 3) == 0) units = settings::testing::RandomUnits(random).value_or(UnitsWith({}));
        // The same object gets new contents in every round, so a build that recognised a
        // capability by its address alone could keep outdated entries and fail the comparison.
        capability.SetPublicMode(Uniform(random, 0, 3));
        capability.SetTrackType(Uniform(random, 0, 4));
        // About one round in three runs without a capability, so the builds also switch between
        // having one and having none.
        const settings::DeviceAuthCapability* given = Uniform(random, 0, 2) == 0 ? nullptr : &capability;
        const auto kept = static_cast<std::uint8_t>(Uniform(random, 0, 1));
        // Emptied and built again, as each notification does.
        fieldByField.Clear();
        BuildConstraintSets(fieldByField, record, units, given, kept);
        UiConstraints entryByEntry;
        BuildConstraintSetsEntryByEntry(entryByEntry, record, units, given, kept);
        EXPECT_TRUE(SameLists(fieldByField, entryByEntry));
    }
}

}  // namespace
}  // namespace kestrum
