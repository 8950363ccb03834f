#include "rules/layer/reset_unavailable_options.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

namespace settings {
namespace {

using testing::Names;
using testing::UnitsWith;
using Unit = InstalledUnit;

std::string TraySource(int tray) { return tray == 12 ? "RollFeeder" : "Tray" + std::to_string(tray); }

std::string Media(const CoreData& record, const char* kind, int tray) {
    return testing::FieldText(record, testing::FieldNamed(std::string("Media") + kind + TraySource(tray)));
}

TEST(ResetUnavailableOptions, AbsentTraysHoldTheNotGivenMarkersAndPresentTraysComeIntoRange) {
    // Paper sources of kind 1: Tray1 to Tray5.
    const InstallableOptions installed = UnitsWith({{Unit::PaperSources, 1}});
    CoreData record = testing::RecordWith({{"MediaTypeTray2", "#10"}, {"MediaWeightTray2", "#11"},
                                           {"MediaColorTray2", "#7"}, {"MediaPrepunchedTray2", "#2"},
                                           {"MediaTypeTray9", "Plain"}, {"MediaColorRollFeeder", "White"}});
    ChangedFieldList changes;
    // Only tray media changed: nothing counts as reset.
    EXPECT_TRUE(ResetUnavailableOptions(installed, record, &changes));
    for (int tray = 1; tray <= 12; ++tray) {
        SCOPED_TRACE(TraySource(tray));
        const bool present = tray <= 5;
        EXPECT_EQ(Media(record, "Type", tray), present ? "NoSet" : "#10");
        EXPECT_EQ(Media(record, "Weight", tray), present ? "NoSet" : "#11");
        EXPECT_EQ(Media(record, "Color", tray), present ? "NoSet" : "#7");
        EXPECT_EQ(Media(record, "Prepunched", tray), present ? "False" : "#2");
    }
    EXPECT_FALSE(changes.Empty());
}

TEST(ResetUnavailableOptions, OptionsOfAbsentUnitsReturnToTheDefaults) {
    // Paper sources of kind 5: Tray1 to Tray11 and no roll feeder.
    const InstallableOptions installed = UnitsWith({{Unit::PaperSources, 5}});
    const CoreData defaults = DefaultCoreData();
    CoreData record = testing::RecordWith({{"Staple", "2StaplesWide"},
                                           {"RingBinding", "True"},
                                           {"DivideOutputPages", "3"},
                                           {"SlitPositionTop", "90000"},
                                           {"PerfectBindPaperName", "Cover"},
                                           {"Tab2Tray", "Tray9"},
                                           {"MediaWeightTray1", "Thick7"},
                                           {"InputSlot", "RollFeeder"}});
    ChangedFieldList changes;
    EXPECT_FALSE(ResetUnavailableOptions(installed, record, &changes));
    for (const char* name : {"Staple", "RingBinding", "DivideOutputPages", "SlitPositionTop", "PerfectBindPaperName",
                             "MediaWeightTray1", "InputSlot"}) {
        const FieldInfo& info = testing::FieldNamed(name);
        EXPECT_EQ(testing::FieldText(record, info), testing::FieldText(defaults, info)) << name;
    }
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Tab2Tray")), "Tray9");
    const Names names = testing::NamesOf(changes, record);
    EXPECT_NE(std::find(names.begin(), names.end(), "InputSlot"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "PerfectBindPaperName"), names.end());
}

TEST(ResetUnavailableOptions, ValuesTheUnitsGiveStay) {
    const InstallableOptions installed =
        UnitsWith({{Unit::Stapler, 1}, {Unit::RingBinder, 1}, {Unit::Binder, 1}, {Unit::PaperSources, 5}});
    CoreData record = testing::RecordWith({{"Staple", "2StaplesWide"}, {"PerfectBindPaperName", "Cover"}});
    EXPECT_TRUE(ResetUnavailableOptions(installed, record, nullptr));
    EXPECT_EQ(Get<field::Staple>(record), values::Staple::k2StaplesWide);
    EXPECT_EQ(GetText<field::PerfectBindPaperName>(record), "Cover");
}

TEST(ResetUnavailableOptions, WithTheEnvelopeUnitTray4TakesEnvelopesUnlessTheSourcesAreOfKind2) {
    CoreData record = DefaultCoreData();
    const InstallableOptions envelopeUnit = UnitsWith({{Unit::PaperSources, 1}, {Unit::EnvelopeUnit, 1}});
    EXPECT_TRUE(ResetUnavailableOptions(envelopeUnit, record, nullptr));
    EXPECT_EQ(Get<field::MediaTypeTray4>(record), values::MediaTypeTray4::kEnvelope);

    record = DefaultCoreData();
    ResetUnavailableOptions(UnitsWith({{Unit::PaperSources, 2}, {Unit::EnvelopeUnit, 1}}), record, nullptr);
    EXPECT_EQ(Get<field::MediaTypeTray4>(record), values::MediaTypeTray4::kNoSet);
}

TEST(ResetUnavailableOptions, AResetThatFailsPartwayPutsTheRecordAndTheListBack) {
    const CoreData start = testing::RecordWith({{"Staple", "2StaplesWide"}, {"Punch", "2Holes"}});
    CoreData record = start;
    ChangedFieldList changes(2);
    EXPECT_THROW(ResetUnavailableOptions(UnitsWith({}), record, &changes), std::length_error);
    EXPECT_EQ(record, start);
    EXPECT_TRUE(changes.Empty());
}

}  // namespace
}  // namespace settings
