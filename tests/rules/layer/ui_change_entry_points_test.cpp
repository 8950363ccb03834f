/*
 * Checks changes made by field name through ChangeOutcome, which returns the recorded names and
 * the differences in the record, and page size changes made through ChangePageSizeGroup. A refused
 * choice shows as an empty list of changes and an unaltered field. The media type choices of the
 * trays depend on the installed units, and passing null for the units lifts these limits.
 */
#include "rules/layer/ui_change_entry_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/rules_harness.h"

using rules::MakeOptionValue;
using rules::MediaTypeTray4ChoiceAllowed;

namespace settings {
namespace {

using testing::ChangeOutcome;
using testing::Diff;
using testing::Names;
using testing::UnitsWith;
using Unit = InstalledUnit;

TEST(UiChangeEntryPoints, TheMediaTypesOfTray1To8RefuseEnvelopesOnlyWithInstalledUnits) {
    const InstallableOptions installed = UnitsWith({{Unit::PaperSources, 5}, {Unit::EnvelopeUnit, 1}});
    for (const char* tray : {"MediaTypeTray1", "MediaTypeTray3", "MediaTypeTray5", "MediaTypeTray8"}) {
        // Each tray gets a fresh record, which both calls share: the refused first call must leave
        // nothing behind for the second.
        CoreData record = DefaultCoreData();
        EXPECT_EQ(ChangeOutcome(record, {tray, "Envelope"}, &installed).changed, Names{}) << tray;
        const auto stored = ChangeOutcome(record, {tray, "Envelope"}, nullptr);
        // An empty list has no front, so the test stops here before reading it.
        ASSERT_FALSE(stored.changed.empty()) << tray;
        // The tray itself is recorded first; changes that follow from it may come after.
        EXPECT_EQ(stored.changed.front(), tray);
        EXPECT_EQ(testing::FieldText(record, testing::FieldNamed(tray)), "Envelope");
    }
}

// One expectation serves two checks: whether the change goes through, and what the rule says when
// asked directly.
struct Tray4Case {
    const char* value;
    std::uint8_t paperSources;
    std::uint8_t envelopeUnit;
    bool allowed;
};

TEST(UiChangeEntryPoints, Tray4TakesOnlyEnvelopesWithTheEnvelopeUnitAndNoneWithSourcesOfKind2) {
    // With the envelope unit, sources of kind 1 or 3 refuse Plain and Embossed. Without it, kind 2
    // refuses Envelope but takes Plain, while kind 3 takes Envelope. With neither sources nor unit
    // the choice is free.
    const std::vector<Tray4Case> cases = {
        {"Envelope", 1, 1, true},  {"#10", 1, 1, true},   {"Plain", 1, 1, false},   {"Embossed", 3, 1, false},
        {"Envelope", 2, 0, false}, {"Plain", 2, 0, true}, {"Envelope", 3, 0, true}, {"NoSet", 0, 0, true},
    };
    for (const Tray4Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " with sources " + std::to_string(c.paperSources));
        const InstallableOptions installed =
            UnitsWith({{Unit::PaperSources, c.paperSources}, {Unit::EnvelopeUnit, c.envelopeUnit}});
        // No case chooses "Rough", so an accepted choice has to show as a change and a refused one
        // leaves "Rough" standing.
        CoreData record = testing::RecordWith({{"MediaTypeTray4", "Rough"}});
        const auto outcome = ChangeOutcome(record, {"MediaTypeTray4", c.value}, &installed);
        EXPECT_EQ(!outcome.changed.empty(), c.allowed);
        EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("MediaTypeTray4")), c.allowed ? c.value : "Rough");

        // The scratch record only turns the text of the case into the byte that the rule takes,
        // apart from the record under test.
        CoreData scratch = DefaultCoreData();
        testing::SetRaw(scratch, {"MediaTypeTray4", c.value});
        EXPECT_EQ(MediaTypeTray4ChoiceAllowed(MakeOptionValue(Get<field::MediaTypeTray4>(scratch)), &installed),
                  c.allowed);
    }
    // An unset value is refused even without units to check against, while a set one is then
    // allowed.
    EXPECT_FALSE(MediaTypeTray4ChoiceAllowed(rules::OptionValue<std::uint8_t>{}, nullptr));
    EXPECT_TRUE(MediaTypeTray4ChoiceAllowed(MakeOptionValue<std::uint8_t>(values::MediaTypeTray4::kPlain), nullptr));
}

TEST(UiChangeEntryPoints, TheAccountTextsAreStoredCutAndRecordedWithoutRules) {
    CoreData record = DefaultCoreData();
    // 300 characters are cut to 256 without an error, and the change is still recorded.
    const auto outcome = ChangeOutcome(record, {"UserAuthenticationUserName", std::string(300, 'u')}, nullptr);
    EXPECT_EQ(outcome.changed, Names{"UserAuthenticationUserName"});
    EXPECT_EQ(GetText<field::UserAuthenticationUserName>(record), std::string(256, 'u'));

    // Passing no text empties the field and counts as a change as well.
    EXPECT_EQ(ChangeOutcome(record, {"UserAuthenticationUserName", std::nullopt}, nullptr).changed,
              Names{"UserAuthenticationUserName"});
    EXPECT_EQ(GetText<field::UserAuthenticationUserName>(record), "");

    // This field is shorter: of twelve characters the first eight stay.
    EXPECT_EQ(ChangeOutcome(record, {"AccountTrackPassword", "123456789012"}, nullptr).changed,
              Names{"AccountTrackPassword"});
    EXPECT_EQ(GetText<field::AccountTrackPassword>(record), "12345678");
    EXPECT_EQ(ChangeOutcome(record, {"UserAuthenticationServer", "#3"}, nullptr).changed,
              Names{"UserAuthenticationServer"});
}

TEST(UiChangeEntryPoints, TheHeightOfACustomSizeAloneRunsNoPaperRules) {
    CoreData record = DefaultCoreData();
    // Read before the change, because the difference below needs the old text.
    const std::string before = testing::FieldText(record, testing::FieldNamed("CustomPageSizeHeight"));
    const auto height = ChangeOutcome(record, {"CustomPageSizeHeight", "2970000"}, nullptr);
    EXPECT_EQ(height.changed, Names{"CustomPageSizeHeight"});
    // The difference covers what the list can't show: a field written without being recorded would
    // appear here as a second entry.
    EXPECT_EQ(height.diff, (Diff{{"CustomPageSizeHeight", before, "2970000"}}));
}

TEST(ChangePageSizeGroup, OnlyThePaperIdRunsOnlySetPageSize) {
    CoreData record = testing::RecordWith({{"PageSize", "Letter"}});
    rules::PageSizeValue value;
    // The other four members stay unset, so their setters must not run.
    value.paperSize = MakeOptionValue<std::uint8_t>(values::PageSize::kA4);
    const auto outcome = testing::Run(record, [&](CoreData& r, rules::ChangedFieldList& list) {
        rules::ChangePageSizeGroup(r, value, &list, nullptr);
    });
    ASSERT_FALSE(outcome.changed.empty());
    EXPECT_EQ(outcome.changed.front(), "PageSize");
    // Choosing a paper may lead to further changes, so only the absence of the four parts is
    // checked, not the whole list.
    for (const char* part : {"PageSizeName", "PageSizeType", "CustomPageSizeWidth", "CustomPageSizeHeight"})
        EXPECT_EQ(std::count(outcome.changed.begin(), outcome.changed.end(), part), 0) << part;
}

TEST(ChangePageSizeGroup, EveryPartIsInPlaceBeforeTheFirstSetterRuns) {
    // A custom size with the paper's name, type and dimensions: the width's
    // paper rules see the final PageSize, and no rule changes a part.
    const std::string name = "Poster";
    rules::PageSizeValue value;
    // The value points into the string above, which therefore has to outlive the call.
    value.name = MakeOptionValue(name.c_str());
    value.sizeType = MakeOptionValue<std::uint8_t>(values::PageSizeType::kBuiltInCustomSize);
    value.customWidth = MakeOptionValue<std::uint32_t>(3000000);
    value.customHeight = MakeOptionValue<std::uint32_t>(4000000);
    // Assigned last here and recorded last below, yet already stored when the first setter runs.
    value.paperSize = MakeOptionValue<std::uint8_t>(36);
    CoreData record = DefaultCoreData();
    const auto outcome = testing::Run(record, [&](CoreData& r, rules::ChangedFieldList& list) {
        rules::ChangePageSizeGroup(r, value, &list, nullptr);
    });
    const Names inOrder{"PageSizeName", "PageSizeType", "CustomPageSizeWidth", "CustomPageSizeHeight", "PageSize"};
    // The parts' setters run in order; their cascades may come between.
    EXPECT_EQ(testing::OnlyThese(outcome.changed, inOrder), inOrder);
    // The recorded order alone doesn't show that a later rule left the parts alone, so the final
    // values are compared with the requested ones.
    EXPECT_EQ(GetText<field::PageSizeName>(record), "Poster");
    EXPECT_EQ(Get<field::PageSizeType>(record), values::PageSizeType::kBuiltInCustomSize);
    EXPECT_EQ(Get<field::CustomPageSizeWidth>(record), 3000000u);
    EXPECT_EQ(Get<field::CustomPageSizeHeight>(record), 4000000u);
    EXPECT_EQ(Get<field::PageSize>(record), 36);
}

}  // namespace
}  // namespace settings
