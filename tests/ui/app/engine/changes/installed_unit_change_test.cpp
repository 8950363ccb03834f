/*
 * Checks what follows when an installed unit changes or all options are revalidated: options that
 * need a missing unit are reset, the units are stored and group observers hear that everything was
 * reloaded. The scope passed to SetInstalledStapler decides how far the reset reaches. A user's
 * change adds a step and also corrects the older snapshots, while a programmatic one resets the
 * live record and leaves the history as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "rules/layer/reset_unavailable_options.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

namespace flags = kestrum::change_flags;
using kestrum::ChangeScope;
using settings::InstalledUnit;

// Starts each test with two steps in the history and two sheet changes. The observers are
// registered after those changes, so they hear only what the test itself causes. Their member
// initialisers run before the constructor body, so the pointers are already set when they are
// registered.
class UnitChange : public EngineTest {
protected:
    UnitChange() {
        engine.UserSet<field::Staple>(values::Staple::k2StaplesNormal);
        engine.UserSet<field::Orientation>(values::Orientation::kLand);
        // A unit is observed through an address just as a record field is, and its history step is
        // filed under that same address.
        engine.AddGroupObserverForField(engine.UnitAddress(InstalledUnit::Stapler), unitObserver);
        engine.AddFieldObserver(Address<field::Staple>(), stapleObserver);
    }

    std::shared_ptr<RecordingObserver> unitObserver = std::make_shared<RecordingObserver>();
    std::shared_ptr<RecordingObserver> stapleObserver = std::make_shared<RecordingObserver>();
};

TEST_F(UnitChange, AUserRemovingAUnitResetsItsOptionsInTheRecordAndEverySnapshot) {
    engine.SetInstalledStapler(0, ChangeScope::User);
    EXPECT_EQ(settings::Get<field::Staple>(engine.Live()), values::Staple::kNone);
    const auto& snapshots = engine.History().Snapshots();
    // Two steps from the fixture and one for the removal itself.
    ASSERT_EQ(snapshots.size(), 3u);
    EXPECT_EQ(snapshots.back().field, engine.UnitAddress(InstalledUnit::Stapler));
    // Snapshot 0 was taken before the fixture chose a staple, so the check starts with the first
    // one that held the choice.
    for (std::size_t i = 1; i < snapshots.size(); ++i)
        EXPECT_EQ(settings::Get<field::Staple>(snapshots[i].settings), values::Staple::kNone) << i;
    ASSERT_FALSE(stapleObserver->heard.empty());
    EXPECT_EQ(unitObserver->heard.back().flags & flags::kAllReloaded, flags::kAllReloaded);
}

// Each snapshot ends as the reset alone leaves it, with the reset's entries
// counted: the older ones, one that holds the live record as it stood (a
// change that changed nothing), and the removal's own.
TEST_F(UnitChange, EverySnapshotEndsAsTheResetAloneLeavesIt) {
    // Setting a field to the value it already has still adds a step, whose snapshot equals the
    // live record.
    engine.UserSet<field::Collate>(settings::Get<field::Collate>(engine.Live()));
    const std::vector<kestrum::ChangeSnapshot> before = engine.History().Snapshots();
    ASSERT_EQ(before.size(), 3u);
    ASSERT_EQ(before.back().settings, engine.Live()) << "a snapshot that holds the live record";
    const settings::CoreData liveBefore = engine.Live();
    const std::uint8_t knownBefore = engine.Installed()[InstalledUnit::Known];

    engine.SetInstalledStapler(0, ChangeScope::User);
    // The units the reset saw: those the fit left, before they were known.
    settings::InstallableOptions units = engine.Installed();
    units.Set(InstalledUnit::Known, knownBefore);
    const auto& after = engine.History().Snapshots();
    ASSERT_EQ(after.size(), before.size() + 1);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The three older snapshots start from their own earlier settings. The fourth belongs to
        // the removal, so it starts from the live record as it stood just before.
        settings::CoreData expected = i < before.size() ? before[i].settings : liveBefore;
        // A fresh list for each snapshot, because how many fields the reset touches depends on the
        // settings it starts from.
        rules::ChangedFieldList reset;
        rules::ResetUnavailableOptions(units, expected, &reset);
        EXPECT_EQ(after[i].settings, expected) << i;
        if (i < before.size()) {
            // The reset's entries join the count of the step they correct: a step with 1 change
            // and 2 resets ends at 3. The removal's own step has no earlier count to compare with.
            EXPECT_EQ(after[i].changeCount, before[i].changeCount + reset.Size()) << i;
        }
    }
}

TEST_F(UnitChange, TheDeviceReportingAUnitLeavesTheHistoryAlone) {
    // Copied by value, because the history is read again through a reference after the call.
    const std::vector<kestrum::ChangeSnapshot> before = engine.History().Snapshots();
    engine.SetInstalledStapler(0, ChangeScope::Programmatic);
    EXPECT_EQ(settings::Get<field::Staple>(engine.Live()), values::Staple::kNone);
    const auto& after = engine.History().Snapshots();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].settings, before[i].settings) << i;
        EXPECT_EQ(after[i].changeCount, before[i].changeCount) << i;
    }
}

TEST_F(UnitChange, EveryCallStoresTheUnitsAndTellsEverythingReloaded) {
    // The same value twice: the second call brings no new unit state, yet it must store the units,
    // drop the bin lists and tell the observers just like the first.
    for (const std::uint8_t value : {std::uint8_t{1}, std::uint8_t{1}}) {
        // Cleared in each round, so that the 1 found afterwards can only come from the call.
        engine.Installed().Set(InstalledUnit::Known, 0);
        const int stored = host.storedUnits;
        const int forgotten = host.forgottenBinLists;
        const std::size_t heard = unitObserver->heard.size();
        engine.SetInstalledStapler(value, ChangeScope::User);
        EXPECT_EQ(engine.Installed()[InstalledUnit::Known], 1);
        EXPECT_EQ(host.storedUnits, stored + 1);
        EXPECT_EQ(host.forgottenBinLists, forgotten + 1);
        ASSERT_EQ(unitObserver->heard.size(), heard + 1);
        EXPECT_EQ(unitObserver->heard.back().flags & flags::kAllReloaded, flags::kAllReloaded);
    }
    EXPECT_EQ(host.sheetChanges, 2) << "only the two option changes of the fixture tell the sheet";
}

TEST_F(EngineTest, RevalidationKeepsTheCallersEntriesFirstAndTellsEverythingReloaded) {
    auto group = std::make_shared<RecordingObserver>();
    engine.AddGroupObserverForField(Address<field::Orientation>(), group);
    // The list is both input and output: entries found by the revalidation may follow, but the
    // caller's own must stay in front.
    kestrum::ChangedFields changes = {Address<field::Orientation>()};
    engine.RevalidateAllOptions(changes);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), Address<field::Orientation>());
    EXPECT_EQ(host.storedUnits, 1);
    ASSERT_EQ(group->heard.size(), 1u);
    EXPECT_EQ(group->heard[0].flags & flags::kAllReloaded, flags::kAllReloaded);
}

}  // namespace
}  // namespace engine_test
