/*
 * Checks how a record is brought into line with the installed units: options of absent units go
 * back to their defaults, and tray media are marked or brought into range. The reset answers false
 * when it had to put an option back, while media changes alone leave the answer true although they
 * are listed. A reset consists of several changes that can share one before-copy of the record, so
 * a failure partway must restore both record and list. The last test runs random records with a
 * shared copy and with a copy per change and expects identical outcomes.
 */
#include "rules/layer/reset_unavailable_options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/engine/change_sequence.h"
#include "rules/engine/run_change.h"
#include "rules/layer/fit_installable_options.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/random_rule_calls.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeSequence;
using rules::ChangeTracker;
using rules::ResetLastChosenUnitConfiguration;
using rules::ResetUnavailableOptions;
using rules::RunChange;

namespace settings {
namespace {

using testing::Names;
using testing::UnitsWith;
using Unit = InstalledUnit;

// Trays are numbered 1 to 12 in these tests, with 12 standing for the roll feeder, whose fields
// carry a name and no number.
std::string TraySource(int tray) { return tray == 12 ? "RollFeeder" : "Tray" + std::to_string(tray); }

// Builds the field name from its parts: "Weight" and 2 read MediaWeightTray2, "Type" and 12 read
// MediaTypeRollFeeder.
std::string Media(const CoreData& record, const char* kind, int tray) {
    return testing::FieldText(record, testing::FieldNamed(std::string("Media") + kind + TraySource(tray)));
}

TEST(ResetUnavailableOptions, AbsentTraysHoldTheNotGivenMarkersAndPresentTraysComeIntoRange) {
    // Paper sources of kind 1: Tray1 to Tray5.
    const InstallableOptions installed = UnitsWith({{Unit::PaperSources, 1}});
    // Both directions are set up. Tray2 is present but holds the markers of an absent tray, while
    // Tray9 and the roll feeder are absent but hold real media.
    CoreData record = testing::RecordWith({{"MediaTypeTray2", "#10"},
                                           {"MediaWeightTray2", "#11"},
                                           {"MediaColorTray2", "#7"},
                                           {"MediaPrepunchedTray2", "#2"},
                                           {"MediaTypeTray9", "Plain"},
                                           {"MediaColorRollFeeder", "White"}});
    ChangedFieldList changes;
    // Only tray media changed: nothing counts as reset.
    EXPECT_TRUE(ResetUnavailableOptions(installed, record, &changes));
    for (int tray = 1; tray <= 12; ++tray) {
        SCOPED_TRACE(TraySource(tray));
        // Has to agree with the paper sources chosen above. Tray5 is the last to come into range
        // and Tray6 the first to hold the markers.
        const bool present = tray <= 5;
        EXPECT_EQ(Media(record, "Type", tray), present ? "NoSet" : "#10");
        EXPECT_EQ(Media(record, "Weight", tray), present ? "NoSet" : "#11");
        EXPECT_EQ(Media(record, "Color", tray), present ? "NoSet" : "#7");
        EXPECT_EQ(Media(record, "Prepunched", tray), present ? "False" : "#2");
    }
    // The answer was true and the list is still not empty, so a caller cannot use the answer to
    // tell whether the record changed.
    EXPECT_FALSE(changes.Empty());
}

TEST(ResetUnavailableOptions, OptionsOfAbsentUnitsReturnToTheDefaults) {
    // Paper sources of kind 5: Tray1 to Tray11 and no roll feeder.
    const InstallableOptions installed = UnitsWith({{Unit::PaperSources, 5}});
    const CoreData defaults = DefaultCoreData();
    // Tab2Tray is the odd one out: these sources reach Tray11, so Tray9 is a value the units give
    // and has to survive. The other values must all go back.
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
        // Expected texts come from the default record, so the test follows a changed default
        // without being edited.
        const FieldInfo& info = testing::FieldNamed(name);
        EXPECT_EQ(testing::FieldText(record, info), testing::FieldText(defaults, info)) << name;
    }
    EXPECT_EQ(testing::FieldText(record, testing::FieldNamed("Tab2Tray")), "Tray9");
    const Names names = testing::NamesOf(changes, record);
    // Only a byte choice and a text are looked up in the list, one of each sort of field; the
    // record itself was checked for all the names above.
    EXPECT_NE(std::find(names.begin(), names.end(), "InputSlot"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "PerfectBindPaperName"), names.end());
}

TEST(ResetUnavailableOptions, ValuesTheUnitsGiveStay) {
    const InstallableOptions installed =
        UnitsWith({{Unit::Stapler, 1}, {Unit::RingBinder, 1}, {Unit::Binder, 1}, {Unit::PaperSources, 5}});
    CoreData record = testing::RecordWith({{"Staple", "2StaplesWide"}, {"PerfectBindPaperName", "Cover"}});
    // A null list is accepted, and true says that no option had to be put back.
    EXPECT_TRUE(ResetUnavailableOptions(installed, record, nullptr));
    EXPECT_EQ(Get<field::Staple>(record), values::Staple::k2StaplesWide);
    EXPECT_EQ(GetText<field::PerfectBindPaperName>(record), "Cover");
}

TEST(ResetUnavailableOptions, WithTheEnvelopeUnitTray4TakesEnvelopesUnlessTheSourcesAreOfKind2) {
    CoreData record = DefaultCoreData();
    const InstallableOptions envelopeUnit = UnitsWith({{Unit::PaperSources, 1}, {Unit::EnvelopeUnit, 1}});
    // Setting the tray to envelopes is a media change, so the answer stays true.
    EXPECT_TRUE(ResetUnavailableOptions(envelopeUnit, record, nullptr));
    EXPECT_EQ(Get<field::MediaTypeTray4>(record), values::MediaTypeTray4::kEnvelope);

    // Starts afresh, since the first call left Envelope in the record and would blur what the
    // second one does.
    record = DefaultCoreData();
    ResetUnavailableOptions(UnitsWith({{Unit::PaperSources, 2}, {Unit::EnvelopeUnit, 1}}), record, nullptr);
    EXPECT_EQ(Get<field::MediaTypeTray4>(record), values::MediaTypeTray4::kNoSet);
}

// The reset fails at its third listed field: on its own, between two
// changes of a sequence of the record (whose next change must find its copy
// holding the record again), and within a change that holds that copy.
TEST(ResetUnavailableOptions, AResetThatFailsPartwayPutsTheRecordAndTheListBack) {
    const CoreData start = testing::RecordWith({{"Staple", "2StaplesWide"}, {"Punch", "2Holes"}});
    const auto failingReset = [&](CoreData& record) {
        // Room for two fields only: listing the third throws std::length_error after two have
        // already gone in, which is what makes the failure happen partway.
        ChangedFieldList changes(2);
        EXPECT_THROW(ResetUnavailableOptions(UnitsWith({}), record, &changes), std::length_error);
        // Everything done before the throw must be undone, in the record and in the caller's list
        // alike.
        EXPECT_EQ(record, start);
        EXPECT_TRUE(changes.Empty());
    };
    {
        CoreData record = start;
        failingReset(record);
    }
    {
        CoreData record = start;
        const ChangeSequence sequence(record);
        failingReset(record);
        // The sequence outlives the failed reset, so its copy has to match the restored record; a
        // stale copy would show up here as a Before() that differs from start.
        RunChange(record, nullptr, nullptr, [&](ChangeTracker& tracker) { EXPECT_EQ(tracker.Before(), start); });
    }
    {
        CoreData record = start;
        const ChangeSequence sequence(record);
        // The outer change is using the sequence's copy while the reset fails inside it, so the
        // reset must roll back without disturbing that copy. The following change checks that it
        // still holds start.
        RunChange(record, nullptr, nullptr, [&](ChangeTracker&) { failingReset(record); });
        RunChange(record, nullptr, nullptr, [&](ChangeTracker& tracker) { EXPECT_EQ(tracker.Before(), start); });
    }
}

// What one reset or fit left: the record, the fields it listed and its
// answer.
struct ResetOutcome {
    CoreData record;
    // Field indices in list order, so comparing two outcomes also compares the order and any
    // repeats. They are copied out because the list itself ends with the call.
    std::vector<std::uint32_t> changed;
    bool result = false;
};

using ResetCall = bool (*)(CoreData& record, InstallableOptions& installed, Unit unit, ChangedFieldList& changes);

// The unit is left unnamed because a plain reset has no use for it; it is there so that both calls
// fit ResetCall.
bool ResetOnly(CoreData& record, InstallableOptions& installed, Unit, ChangedFieldList& changes) {
    return ResetUnavailableOptions(installed, record, &changes);
}

bool FitAndReset(CoreData& record, InstallableOptions& installed, Unit unit, ChangedFieldList& changes) {
    return rules::FitInstallableOptions(record, installed, unit, &changes);
}

// Record and units come by value, so each run starts from the same input whatever an earlier call
// did to its own copy.
ResetOutcome OutcomeOf(ResetCall call, CoreData record, InstallableOptions installed, Unit unit) {
    // Called before each run so that both ways of running start from the same state outside the
    // record.
    ResetLastChosenUnitConfiguration();
    ResetOutcome outcome{record, {}, false};
    ChangedFieldList changes;
    outcome.result = call(outcome.record, installed, unit, changes);
    for (const rules::FieldRef& ref : changes) outcome.changed.push_back(ref.Index());
    return outcome;
}

// Run within a change that holds the before-copy of a sequence of the
// record, every change of the reset copies the record for itself.
ResetOutcome OutcomeWithACopyPerChange(ResetCall call, CoreData record, InstallableOptions installed, Unit unit) {
    ResetLastChosenUnitConfiguration();
    ResetOutcome outcome{record, {}, false};
    // Has to be built on outcome.record, the object the call changes, and not on the parameter it
    // was copied from.
    const ChangeSequence sequence(outcome.record);
    // The outer change does no work of its own. It only keeps the shared copy in use while the
    // call runs.
    RunChange(outcome.record, nullptr, nullptr, [&](ChangeTracker&) {
        ChangedFieldList changes;
        outcome.result = call(outcome.record, installed, unit, changes);
        for (const rules::FieldRef& ref : changes) outcome.changed.push_back(ref.Index());
    });
    return outcome;
}

// The resets share one before-copy of the record; each of them gets the
// outcome it gets from a copy of the record of its own.
TEST(ResetUnavailableOptions, ResetsSharingOneBeforeCopyEndAsWithACopyEach) {
    const struct {
        const char* what;
        ResetCall call;
    } calls[] = {{"reset", &ResetOnly}, {"fit", &FitAndReset}};
    // A fixed seed makes every run draw the same records, so a failing round number can be
    // reproduced.
    testing::Random random(1);
    int resetsThatChanged = 0;
    for (int round = 0; round < 200; ++round) {
        const CoreData record = testing::RandomRecord(random);
        // RandomUnits may give no options at all, but the reset takes a reference, so an empty set
        // of units stands in.
        InstallableOptions installed = testing::RandomUnits(random).value_or(UnitsWith({}));
        // The draw starts at 1 and so leaves out the unit with index 0.
        const auto unit = static_cast<Unit>(testing::Uniform(random, 1, static_cast<int>(kInstallableOptionsSize) - 1));
        installed.Set(unit, static_cast<std::uint8_t>(testing::Uniform(random, 0, 1)));
        for (const auto& c : calls) {
            SCOPED_TRACE(std::string(c.what) + " of round " + std::to_string(round));
            const ResetOutcome shared = OutcomeOf(c.call, record, installed, unit);
            const ResetOutcome ownCopies = OutcomeWithACopyPerChange(c.call, record, installed, unit);
            EXPECT_EQ(testing::DiffRecords(ownCopies.record, shared.record), testing::Diff{});
            EXPECT_EQ(shared.changed, ownCopies.changed);
            EXPECT_EQ(shared.result, ownCopies.result);
            // With fewer than two listed fields there is hardly any sharing to test, so such
            // outcomes do not count.
            if (shared.changed.size() > 1) ++resetsThatChanged;
        }
    }
    ResetLastChosenUnitConfiguration();
    // There are 400 comparisons, 200 rounds of two calls. More than half must have listed several
    // fields, or the test could pass on records that needed almost no reset.
    EXPECT_GT(resetsThatChanged, 200);
}

}  // namespace
}  // namespace settings
