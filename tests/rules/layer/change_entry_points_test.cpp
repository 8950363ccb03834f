/*
 * Exercises the Change entry points, mostly by field name through the harness. The tests make one
 * or a few calls on a prepared record, then compare the record, the names in the changed list and
 * the before-and-after diff. One table of cases serves two tests: with a set of units the table
 * says whether the value is stored, and with a null units pointer no value is refused. Others
 * cover unset holders, null sources, a source inside the record itself and a list that runs out of
 * room. The last test covers the target paper size group, which takes five optional parts in one
 * call.
 */
#include "rules/layer/change_entry_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::MakeOptionValue;

namespace settings {
namespace {

using testing::ChangeOutcome;
using testing::Diff;
using testing::FieldValue;
using testing::Names;
using testing::UnitsWith;
using Unit = InstalledUnit;

// `stored` is the outcome expected when just `units` are added to the set that UnitsWith({})
// gives. The test without units ignores both members and uses only `change`.
struct InstallationCase {
    FieldValue change;
    std::vector<std::pair<Unit, std::uint8_t>> units;
    bool stored;
};

// Pairs are applied in order, so a unit named twice would keep its last value.
InstallableOptions UnitsOf(const std::vector<std::pair<Unit, std::uint8_t>>& units) {
    InstallableOptions installed = UnitsWith({});
    for (const auto& [unit, value] : units) installed.Set(unit, value);
    return installed;
}

// One case per kind of test: values that every set of units gives, values
// that none gives, and values that need units, with and without them.
const std::vector<InstallationCase> kInstallationCases = {
    {{"MediaTypeTray9", "Envelope"}, {{Unit::PaperSources, 5}, {Unit::EnvelopeUnit, 1}}, false},
    {{"MediaTypeAuto", "Envelope"}, {}, false},
    {{"MediaTypeTray11", "Plain"}, {}, true},
    {{"MediaTypeRollFeeder", "Envelope"}, {}, true},
    {{"MediaWeightTray4", "Thick7"}, {}, true},
    {{"MediaWeightTray7", "Thick7"}, {}, true},
    {{"MediaWeightTray10", "Thick7"}, {}, true},
    {{"MediaWeightTray1", "Thick7"}, {{Unit::PaperSources, 7}}, false},
    {{"MediaWeightTray11", "Thick7"}, {{Unit::PaperSources, 7}}, false},
    {{"MediaWeightTray11", "Thick6"}, {}, true},
    {{"MediaWeightRollFeeder", "Thick4"}, {}, true},
    {{"MediaWeightRollFeeder", "Thick5"}, {{Unit::PaperSources, 7}}, false},
    {{"MediaWeightRollFeeder", "Thick6"}, {{Unit::PaperSources, 7}}, false},
    {{"MediaWeightAuto", "Thick7"}, {}, false},
    {{"MediaWeightAuto", "Thick7"}, {{Unit::PaperSources, 1}}, true},
    {{"MediaColorTray1", "Green"}, {}, true},
    {{"SlitPositionTop", "80000"}, {}, true},
    {{"SlitPositionTop", "80001"}, {}, false},
    {{"SlitPositionTop", "80001"}, {{Unit::TrimUnit, 1}}, true},
    {{"SlitMargin", "-1"}, {}, false},
    {{"CreasePosition3Value", "90000"}, {}, true},
    {{"CreasePosition3Value", "80000"}, {}, false},
    {{"CreasePosition1Value", "80000"}, {{Unit::CreasingUnit, 1}}, true},
    {{"Trim", "True"}, {}, false},
    {{"Trim", "True"}, {{Unit::SaddleStitcher, 1}}, true},
    {{"SquareFoldStrength", "Strong"}, {{Unit::SaddleStitcher, 2}}, false},
    {{"SquareFoldStrength", "Normal"}, {}, true},
    {{"Stitch", "4Positions"}, {{Unit::SaddleStitcher, 2}}, true},
    {{"Stitch", "4Positions"}, {{Unit::SaddleStitcher, 1}}, false},
    {{"Stitch", "4Positions"}, {{Unit::SaddleStitcher, 2}, {Unit::SaddleUnit, 1}}, false},
    {{"Stitch", "2Positions"}, {{Unit::SaddleStitcher, 2}}, true},
    {{"Stitch", "2Positions"}, {{Unit::SaddleStitcher, 1}}, true},
    {{"Stitch", "2Positions"}, {{Unit::SaddleStitcher, 2}, {Unit::SaddleUnit, 1}}, true},
    {{"Stitch", "2Positions"}, {}, false},
    {{"Fold", "MultiLetterFold"}, {{Unit::MultiFolder, 1}}, false},
    {{"Fold", "CenterFold"}, {{Unit::SaddleUnit, 1}}, false},
    {{"Fold", "CenterFold"}, {{Unit::MultiFolder, 2}}, true},
    {{"Fold", "#10"}, {{Unit::SaddleUnit, 1}}, true},
    {{"Fold", "None"}, {}, true},
    {{"FoldDirection", "Outside"}, {{Unit::SaddleUnit, 1}}, true},
    {{"FoldDirection", "Outside"}, {}, false},
    {{"Staple", "2StaplesWide"}, {}, false},
    {{"DivideOutputPages", "2"}, {}, false},
    {{"DivideOutputPages", "1"}, {}, true},
    {{"OffsetPages", "True"}, {{Unit::Stacker, 4}}, true},
    {{"OffsetCopiesCount", "3"}, {}, false},
    {{"Pile", "True"}, {{Unit::Stapler, 1}}, false},
    {{"ThirdPartyFinisherMode", "True"}, {}, false},
    {{"RingBinding", "True"}, {{Unit::RingBinder, 1}}, true},
    {{"PrintedSideLast", "Outside"}, {}, false},
    {{"PIFrontCoverTray", "PITray1"}, {{Unit::PostInserter, 1}}, true},
    {{"PIBackCoverTray", "PITray2"}, {{Unit::LargePostInserter, 1}}, false},
    {{"PIBackCoverTray", "PFUTray3"}, {{Unit::LargePostInserter, 1}}, true},
    {{"PIFrontSheets", "2"}, {{Unit::LargePostInserter, 1}}, true},
    {{"PIBackSheets", "2"}, {}, false},
    {{"PerfectBindMode", "Blank"}, {}, false},
    {{"PerfectBindTrimSpine", "100000"}, {}, true},
    {{"PerfectBindPaperName", ""}, {}, false},
    {{"PerfectBindPaperName", "A4"}, {{Unit::Binder, 1}}, true},
    {{"PerfectBindSlit", "True"}, {{Unit::Binder, 1}}, false},
    {{"PerfectBindSlit", "True"}, {{Unit::Binder, 1}, {Unit::TrimUnit, 1}}, true},
    {{"PerfectBindCrease", "Spine"}, {{Unit::CreasingUnit, 1}}, false},
    {{"InputSlot", "Tray3"}, {}, false},
    {{"InputSlot", "Tray3"}, {{Unit::PaperSources, 1}}, true},
    {{"BackCoverTray", "RollFeeder"}, {{Unit::PaperSources, 5}}, false},
    {{"OutputBin", "Stacker2Main"}, {{Unit::Stacker, 1}}, false},
    {{"Punch", "2Holes"}, {{Unit::PunchUnit, 4}, {Unit::MultiFolder, 1}}, false},
    {{"HeaderPage", "Tray3"}, {}, false},
    {{"PerfectBindTray", "PITray1"}, {{Unit::Binder, 1}, {Unit::MultiFolder, 1}}, true},
    {{"PerfectBindTray", "PITray1"}, {{Unit::Binder, 1}, {Unit::MultiFolder, 1}, {Unit::PostInserter, 1}}, false},
    {{"Tab2Tray", "Tray3"}, {}, false},
    {{"Tab2Tray", "Tray3"}, {{Unit::PaperSources, 1}}, true},
};

// A refused value must leave no trace, neither in the field nor through its setter. For example,
// Stitch = 4Positions is stored with SaddleStitcher 2, refused with SaddleStitcher 1, and refused
// again when SaddleUnit 1 joins SaddleStitcher 2; 2Positions is stored in all three of these sets
// and refused only without units.
TEST(ChangeEntryPoints, InstallationTestsDecideTheStoreAndTheSetterTogether) {
    for (const InstallationCase& c : kInstallationCases) {
        SCOPED_TRACE(c.change.field + " = " + c.change.value.value_or("null"));
        const InstallableOptions installed = UnitsOf(c.units);
        // A new default record for each case keeps the cascade of one case out of the next.
        CoreData record = DefaultCoreData();
        const testing::Outcome outcome = ChangeOutcome(record, c.change, &installed);
        if (c.stored) {
            // Guards the front() below, which is undefined on an empty list. A failure here ends
            // the whole test, so later cases do not run.
            ASSERT_FALSE(outcome.changed.empty());
            // Only the first name is fixed: the field itself is recorded before whatever its
            // setter changes after it.
            EXPECT_EQ(outcome.changed.front(), c.change.field);
            // Reads the field back as text and compares it with the text of the case, so a case
            // marked as stored must carry a value written the way FieldText prints it.
            EXPECT_EQ(testing::FieldText(record, testing::FieldNamed(c.change.field)), *c.change.value);
        } else {
            // An empty list alone would miss a store that was not recorded, and an empty diff
            // alone would miss a setter that ran without effect, so both are checked.
            EXPECT_EQ(outcome.changed, Names{});
            EXPECT_EQ(outcome.diff, Diff{});
        }
    }
}

// A null units pointer turns the installation test off. MediaTypeAuto = Envelope, refused above
// with no units added, is recorded here like the others. The test looks at the list only and not
// at the value left in the field.
TEST(ChangeEntryPoints, WithoutInstalledUnitsNoValueIsRefused) {
    for (const InstallationCase& c : kInstallationCases) {
        SCOPED_TRACE(c.change.field + " = " + c.change.value.value_or("null"));
        CoreData record = DefaultCoreData();
        const testing::Outcome outcome = ChangeOutcome(record, c.change, nullptr);
        ASSERT_FALSE(outcome.changed.empty());
        EXPECT_EQ(outcome.changed.front(), c.change.field);
    }
}

// The harness still parses the "1", but kUnset leaves the option empty, so the entry point gets no
// value. The loop runs over the fields that have an entry point, as the harness reports a failure
// for the others.
TEST(ChangeEntryPoints, AnUnsetValueChangesNothingForAnyMember) {
    const InstallableOptions installed = UnitsWith({});
    for (const std::string_view field : testing::FieldsWithChange()) {
        SCOPED_TRACE(field);
        CoreData record = DefaultCoreData();
        // The cast gives both list elements one type; a bare nullptr beside a pointer would not
        // deduce. The same record serves both passes, since neither may change it.
        for (const InstallableOptions* units : {static_cast<const InstallableOptions*>(nullptr), &installed}) {
            const auto outcome = ChangeOutcome(record, {std::string(field), "1"}, units, testing::Holder::kUnset);
            EXPECT_EQ(outcome.changed, Names{});
            EXPECT_EQ(outcome.diff, Diff{});
        }
    }
}

TEST(ChangeEntryPoints, TheValueAlreadyStoredIsAFullChange) {
    // Public access needs authentication: storing Off again runs that rule.
    CoreData record = testing::RecordWith({{"UserAuthentication", "Off"}, {"UserAuthenticationPublic", "True"}});
    const auto outcome = ChangeOutcome(record, {"UserAuthentication", "Off"}, nullptr);
    // The list and the diff differ on purpose. UserAuthentication is recorded although it was Off
    // before and after, so it is in the list but not in the diff; the public field goes from True
    // to False and is in both.
    EXPECT_EQ(outcome.changed, (Names{"UserAuthentication", "UserAuthenticationPublic"}));
    EXPECT_EQ(outcome.diff, (Diff{{"UserAuthenticationPublic", "True", "False"}}));
}

// The "3" has to differ from the default of each field named here: storing an equal value would
// still add the name to the list but leave the diff empty, and the size check would fail.
TEST(ChangeEntryPoints, AMemberWithoutASetterRecordsExactlyItsOwnField) {
    for (const char* field : {"Zoom", "WaitModePassword", "SquareFoldStrength", "Tab1Tray", "OutputMethodFileName"}) {
        CoreData record = DefaultCoreData();
        const auto outcome = ChangeOutcome(record, {field, "3"}, nullptr);
        EXPECT_EQ(outcome.changed, Names{field});
        EXPECT_EQ(outcome.diff.size(), 1u) << field;
    }
}

TEST(ChangeEntryPoints, WithoutAListTheChangeIsMadeAllTheSame) {
    CoreData withList = testing::RecordWith({{"Staple", "2StaplesWide"}});
    // Copied before either change, so both calls start from the same bytes.
    CoreData withoutList = withList;
    testing::ChangeOutcome(withList, {"Staple", "None"}, nullptr);
    // Called directly because ChangeOutcome always supplies a list.
    rules::ChangeStaple(withoutList, MakeOptionValue<std::uint8_t>(values::Staple::kNone), nullptr, nullptr);
    EXPECT_EQ(withoutList, withList);
    // Equal records would also result if neither call did anything, so the stored value is checked
    // as well.
    EXPECT_EQ(Get<field::Staple>(withoutList), values::Staple::kNone);
}

TEST(ChangeEntryPoints, TextsAreCutToTheirFieldAndBlocksCopiedOrCleared) {
    CoreData record = DefaultCoreData();
    const std::string hundred(100, 'n');
    auto outcome = ChangeOutcome(record, {"InputSlotPaperName", hundred}, nullptr);
    // Of the 100 characters 88 remain; the rest is dropped and the call does not fail.
    EXPECT_EQ(GetText<field::InputSlotPaperName>(record), std::string(88, 'n'));
    EXPECT_EQ(outcome.changed.front(), "InputSlotPaperName");

    // Non-zero bytes at the start and at index 121 make a clear that stops short visible in the
    // loop below.
    FieldBytes<field::ChapterPages>(record)[0] = 0x55;
    FieldBytes<field::ChapterPages>(record)[121] = 0x66;
    // The missing value becomes a null pointer in the harness, and a null source clears the whole
    // block.
    outcome = ChangeOutcome(record, {"ChapterPages", std::nullopt}, nullptr);
    EXPECT_EQ(outcome.changed, Names{"ChapterPages"});
    for (const std::uint8_t byte : FieldBytes<field::ChapterPages>(record)) EXPECT_EQ(byte, 0);

    // The explicit length makes a string of exactly two bytes; the harness pads it with zeros to
    // the size of the field before the call.
    outcome = ChangeOutcome(record, {"PageSpecificTrays", std::string("\x01\x02", 2)}, nullptr);
    ASSERT_FALSE(outcome.changed.empty());
    EXPECT_EQ(outcome.changed.front(), "PageSpecificTrays");
    EXPECT_EQ(FieldBytes<field::PageSpecificTrays>(record)[1], 2);
}

TEST(ChangeEntryPoints, TheOwnFieldAsSourceLeavesATextOrBlockAsItIs) {
    CoreData record = testing::RecordWith({{"SendEMailAddress", "a@b.example"}});
    // A non-zero byte, so that a block cleared by mistake would differ from the copy taken next.
    FieldBytes<field::RelayServerSettings>(record)[7] = 9;
    const CoreData before = record;
    ChangedFieldList changes;
    // Builds an option whose pointer is the field's own address in the record, so source and
    // destination are the same bytes. Clearing the field before copying would lose the value.
    const auto ownField = [&record](const FieldInfo& info) {
        return MakeOptionValue(reinterpret_cast<const char*>(record.Bytes() + info.offset));
    };
    rules::ChangeSendEMailAddress(record, ownField(testing::FieldNamed("SendEMailAddress")), &changes, nullptr);
    rules::ChangeRelayServerSettings(record, ownField(testing::FieldNamed("RelayServerSettings")), &changes, nullptr);
    EXPECT_EQ(record, before);
    // Both names are listed although no byte changed: a call with a set value counts as a change
    // whatever the field held before.
    EXPECT_EQ(testing::NamesOf(changes, record), (Names{"SendEMailAddress", "RelayServerSettings"}));
}

TEST(ChangeEntryPoints, AChangeThatFailsPartwayLeavesTheRecordAndTheList) {
    // Perfect binding on cascades into many options; a list that takes two
    // more entries runs out inside the cascade.
    const CoreData start = testing::RecordWith({{"Staple", "2StaplesWide"}, {"Punch", "2Holes"}});
    CoreData record = start;
    // Three places, one of them taken by Fold before the call. That entry belongs to the caller
    // and must survive the failure, while the entries added by the failing call must go.
    ChangedFieldList changes(3);
    changes.Append(rules::FieldRef::Of<field::Fold>(record));
    // The units are null so that nothing is refused and the change reaches its cascade. The full
    // list then throws length_error, which must come through to the caller.
    EXPECT_THROW(rules::ChangePerfectBindMode(record, MakeOptionValue<std::uint8_t>(values::PerfectBindMode::k2In1),
                                              &changes, nullptr),
                 std::length_error);
    // Comparing the whole record covers the mode itself and each option that the cascade had
    // changed before the throw.
    EXPECT_EQ(record, start);
    EXPECT_EQ(testing::NamesOf(changes, record), Names{"Fold"});
}

// The numbers 0 to 4 choose name, type, width, height and paper size, in the order in which the
// group stores them. A part that is not chosen keeps its unset option, so {4} gives a group with
// only the paper size.
rules::PageSizeValue TargetGroup(std::initializer_list<int> setParts) {
    // Static because the group carries the pointer from c_str(), which has to stay valid after
    // this function returns.
    static const std::string name = "Custom Target";
    rules::PageSizeValue value;
    for (const int part : setParts) {
        if (part == 0) value.name = MakeOptionValue(name.c_str());
        if (part == 1) value.sizeType = MakeOptionValue<std::uint8_t>(values::TargetPaperSizeType::kFromEngine);
        if (part == 2) value.customWidth = MakeOptionValue<std::uint32_t>(2000000);
        if (part == 3) value.customHeight = MakeOptionValue<std::uint32_t>(2500000);
        if (part == 4) value.paperSize = MakeOptionValue<std::uint8_t>(values::TargetPaperSize::kA4);
    }
    return value;
}

TEST(ChangeTargetPaperSizeGroup, OnlyTheSetPartsAreStoredAndTheirSettersRunInOrder) {
    CoreData record = DefaultCoreData();
    auto outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        rules::ChangeTargetPaperSizeGroup(r, TargetGroup({4}), &list, nullptr);
    });
    ASSERT_FALSE(outcome.changed.empty());
    EXPECT_EQ(outcome.changed.front(), "TargetPaperSize");
    EXPECT_EQ(Get<field::TargetPaperSize>(record), values::TargetPaperSize::kA4);
    // The list must not name the other four parts at all, neither through a store of their own nor
    // through the cascade of the paper size.
    for (const char* part :
         {"TargetPaperSizeName", "TargetPaperSizeType", "CustomTargetPaperSizeWidth", "CustomTargetPaperSizeHeight"})
        EXPECT_EQ(std::count(outcome.changed.begin(), outcome.changed.end(), part), 0) << part;

    // Starts again from the defaults, so nothing from the first call counts in the second.
    record = DefaultCoreData();
    outcome = testing::Run(record, [](CoreData& r, ChangedFieldList& list) {
        rules::ChangeTargetPaperSizeGroup(r, TargetGroup({0, 1, 2, 3, 4}), &list, nullptr);
    });
    // OnlyThese removes the names that cascades put in between but keeps repeats, so the
    // comparison also shows that each part is recorded exactly once.
    const Names inOrder{"TargetPaperSizeName", "TargetPaperSizeType", "CustomTargetPaperSizeWidth",
                        "CustomTargetPaperSizeHeight", "TargetPaperSize"};
    // The parts' setters run in order; their cascades may come between.
    EXPECT_EQ(testing::OnlyThese(outcome.changed, inOrder), inOrder);
    // No rule of one part changed another.
    EXPECT_EQ(GetText<field::TargetPaperSizeName>(record), "Custom Target");
    EXPECT_EQ(Get<field::TargetPaperSizeType>(record), values::TargetPaperSizeType::kFromEngine);
    EXPECT_EQ(Get<field::CustomTargetPaperSizeWidth>(record), 2000000u);
    EXPECT_EQ(Get<field::CustomTargetPaperSizeHeight>(record), 2500000u);
    EXPECT_EQ(Get<field::TargetPaperSize>(record), values::TargetPaperSize::kA4);
}

}  // namespace
}  // namespace settings
