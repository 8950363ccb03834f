/*
 * Checks the undo history that the change engine keeps. A user change pushes a snapshot of the
 * record from before it, while compound and program changes only add to the counts of existing
 * snapshots. Repeating a change of the newest snapshot's field first restores the record from that
 * snapshot, so side effects of the earlier attempt do not pile up. RestoreChangedFields does that
 * copying and lists the fields it put back, which is how observers come to hear of them.
 */
#include "ui/app/engine/changes/change_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

using kestrum::ChangeScope;

// One scenario of user and program changes, what the history then holds,
// and a further check of the record or the counts.
struct HistoryCase {
    const char* what;
    std::function<void(kestrum::ChangeEngine&)> steps;
    std::size_t snapshots;
    std::vector<std::uint64_t> counts;  // per snapshot, oldest first; empty: not checked
    std::function<void(const kestrum::ChangeEngine&)> check = nullptr;
};

// Folding after stapling switches the staple off as a side effect. The tests use this cascade to
// see whether a later change brings the staple back.
void StapleThenFold(kestrum::ChangeEngine& engine) {
    engine.UserSet<field::Staple>(values::Staple::k2StaplesNormal);
    engine.UserSet<field::Fold>(values::Fold::kCenterFold);
}

TEST_F(EngineTest, HistoryFollowsEachKindOfChange) {
    const HistoryCase cases[] = {
        {"the first user change pushes the record from before it",
         [](auto& e) { e.template UserSet<field::Orientation>(values::Orientation::kLand); },
         1,
         {1},
         [](const auto& e) {
             // The snapshot holds kPort although the live record is now kLand: it is taken before
             // the value is stored.
             EXPECT_EQ(settings::Get<field::Orientation>(e.History().Snapshots()[0].settings),
                       values::Orientation::kPort);
         }},
        {"a repeated change that stored only its field replaces the snapshot",
         [](auto& e) {
             e.template UserSet<field::Orientation>(values::Orientation::kLand);
             // The same field as the newest snapshot's, so that snapshot is replaced and the
             // history stays at one step with a count of 1.
             e.template UserSet<field::Orientation>(values::Orientation::kPort);
         },
         1,
         {1}},
        {"A, B, A keeps three snapshots and restores nothing",
         [](auto& e) {
             e.template UserSet<field::Orientation>(values::Orientation::kLand);
             // This change of another field separates the two orientation changes. The second is
             // then no repeat of the newest snapshot, and a third one is pushed.
             e.template UserSet<field::Duplex>(values::Duplex::kFalse);
             e.template UserSet<field::Orientation>(values::Orientation::kPort);
         },
         3,
         {1, 1, 1}},
        {"a repeated cascading change starts from the record before the first",
         [](auto& e) {
             StapleThenFold(e);
             e.template UserSet<field::Fold>(values::Fold::kNone);
         },
         2,
         {},
         [](const auto& e) {
             // The centre fold had removed the staple. The second fold change starts from the
             // record before the first, where the staple was still set, and choosing no fold
             // leaves it there.
             EXPECT_EQ(settings::Get<field::Staple>(e.Live()), values::Staple::k2StaplesNormal);
             EXPECT_EQ(settings::Get<field::Fold>(e.Live()), values::Fold::kNone);
         }},
        {"a compound change at top level counts with the newest snapshot",
         [](auto& e) {
             e.template UserSet<field::Orientation>(values::Orientation::kLand);
             // The orientation change counted 1, and this one adds to the same snapshot, giving 2
             // instead of a second step.
             e.template UserSet<field::Duplex>(values::Duplex::kFalse, ChangeScope::Compound);
         },
         1,
         {2}},
        {"a program change reaches every snapshot and pushes none",
         [](auto& e) {
             e.template UserSet<field::Orientation>(values::Orientation::kLand);
             e.template UserSet<field::Duplex>(values::Duplex::kFalse);
             // Both counts go from 1 to 2, and the value is written into both snapshots. Otherwise
             // a later restore would bring back the old collate setting.
             e.template UserSet<field::Collate>(values::Collate::kGroup, ChangeScope::Programmatic);
         },
         2,
         {2, 2},
         [](const auto& e) {
             for (const kestrum::ChangeSnapshot& snapshot : e.History().Snapshots())
                 EXPECT_EQ(settings::Get<field::Collate>(snapshot.settings), values::Collate::kGroup);
         }},
        {"the relay server's screen id always takes the program's way",
         [](auto& e) {
             e.template UserSet<field::Orientation>(values::Orientation::kLand);
             e.template UserSet<field::Duplex>(values::Duplex::kFalse);
             // No scope is passed here, yet the counts and snapshots come out as for a change
             // marked Programmatic.
             e.UserSetRelayServerScreenId("SCREEN-7");
         },
         2,
         {2, 2},
         [](const auto& e) {
             EXPECT_EQ(settings::GetText<field::RelayServerScreenId>(e.Live()), "SCREEN-7");
             for (const kestrum::ChangeSnapshot& snapshot : e.History().Snapshots())
                 EXPECT_EQ(settings::GetText<field::RelayServerScreenId>(snapshot.settings), "SCREEN-7");
         }},
        {"a load empties the history, so the next change restores nothing",
         [](auto& e) {
             StapleThenFold(e);
             // The snapshot with the staple in it is gone, so the fold change that follows has
             // nothing to restore and the staple stays off.
             e.ForgetHistory();
             e.template UserSet<field::Fold>(values::Fold::kNone);
         },
         1,
         {1},
         [](const auto& e) { EXPECT_EQ(settings::Get<field::Staple>(e.Live()), values::Staple::kNone); }},
        {"a refused value still records a snapshot whose count is 0",
         [](auto& e) {
             // With no stapler installed the staple value is refused. The snapshot is pushed all
             // the same, but since nothing was stored its count stays 0.
             e.Installed().Set(settings::InstalledUnit::Stapler, 0);
             e.template UserSet<field::Staple>(values::Staple::k2StaplesNormal);
         },
         1,
         {0}},
    };
    for (const HistoryCase& c : cases) {
        // A new host and engine for each case, so that no snapshot or count carries over from the
        // one before.
        RecordingHost caseHost;
        kestrum::ChangeEngine caseEngine{caseHost};
        // The installed units come from the fixture; without them, staple and fold values could be
        // refused as in the last case.
        caseEngine.Installed() = engine.Installed();
        c.steps(caseEngine);
        const auto& snapshots = caseEngine.History().Snapshots();
        // Asserted because the checks below index into the snapshots.
        ASSERT_EQ(snapshots.size(), c.snapshots) << c.what;
        std::vector<std::uint64_t> counts;
        for (const kestrum::ChangeSnapshot& snapshot : snapshots) counts.push_back(snapshot.changeCount);
        if (!c.counts.empty()) {
            EXPECT_EQ(counts, c.counts) << c.what;
        }
        if (c.check) c.check(caseEngine);
        // Must hold after refused and nested changes too: a depth left above 0 would make the next
        // user change look like part of one still running.
        EXPECT_EQ(caseEngine.ChangeDepth(), 0) << c.what;
    }
}

TEST_F(EngineTest, ARestoreTellsTheObserversOfEveryCascadedField) {
    StapleThenFold(engine);
    auto staple = std::make_shared<RecordingObserver>();
    // Added after the first two changes, so what it hears comes from the letter fold alone. The
    // restore turns the staple on and the fold turns it off again: the field ends where it began,
    // and the observer must still hear of a changed value.
    engine.AddFieldObserver(Address<field::Staple>(), staple);
    engine.UserSet<field::Fold>(values::Fold::kLetterFold);
    EXPECT_TRUE(std::any_of(staple->heard.begin(), staple->heard.end(),
                            [](const Heard& heard) { return heard.flags == kestrum::change_flags::kValueChanged; }));
    EXPECT_EQ(settings::Get<field::Staple>(engine.Live()), values::Staple::kNone);
}

TEST_F(EngineTest, AChangeFromAnObserverCountsWithTheChangeThatRuns) {
    auto orientation = std::make_shared<RecordingObserver>();
    orientation->onNotify = [&](int flags) {
        // The depth is 1 only while the outermost change runs, so the observer makes its own
        // change from inside that one.
        if ((flags & kestrum::change_flags::kValueChanged) != 0 && engine.ChangeDepth() == 1)
            engine.UserSet<field::Duplex>(values::Duplex::kFalse);
    };
    engine.AddFieldObserver(Address<field::Orientation>(), orientation);
    engine.UserSet<field::Orientation>(values::Orientation::kLand);
    ASSERT_EQ(engine.History().Snapshots().size(), 1u);
    EXPECT_EQ(engine.History().Snapshots()[0].field, Address<field::Orientation>());
    // One for the orientation and one for the duplex change made inside it. The snapshot still
    // belongs to the orientation field, so both form one step.
    EXPECT_EQ(engine.History().Snapshots()[0].changeCount, 2u);
    EXPECT_EQ(settings::Get<field::Duplex>(engine.Live()), values::Duplex::kFalse);
    EXPECT_EQ(engine.ChangeDepth(), 0);
}

TEST(RestoreChangedFields, ComparesTextsUpToTheirEndAndBlocksWhole) {
    settings::CoreData kept = settings::DefaultCoreData();
    settings::CoreData live = kept;
    std::uint8_t* name = settings::FieldBytes<field::PageSizeName>(live).data();
    name[std::strlen(reinterpret_cast<char*>(name)) + 1] = 'x';  // behind the terminator
    // A block has no terminator, so a difference as far in as byte 500 must be noticed.
    settings::FieldBytes<field::RelayServerSettings>(live)[500] = 7;
    settings::Set<field::Gutter>(live, 3);
    rules::ChangedFieldList changes;
    kestrum::RestoreChangedFields(live, kept, changes);
    std::vector<std::string> restored;
    for (const rules::FieldRef& ref : changes) restored.emplace_back(ref.Name());
    // PageSizeName is missing from the list: its text is equal up to the terminator, and the byte
    // behind it is not compared.
    EXPECT_EQ(restored, (std::vector<std::string>{"Gutter", "RelayServerSettings"}));
    EXPECT_EQ(settings::FieldBytes<field::RelayServerSettings>(live)[500], 0);
    // A field that counts as equal is not copied either, so the stray byte survives in the live
    // record.
    EXPECT_EQ(name[std::strlen(reinterpret_cast<char*>(name)) + 1], 'x');
}

TEST(ChangeHistory, EndChangeWithoutSnapshotsDoesNothing) {
    kestrum::ChangeHistory history;
    // With no snapshot there is no newest one to add the count to, so the call must return without
    // reaching for it.
    history.EndChange(ChangeScope::User, 1, 5);
    EXPECT_TRUE(history.Snapshots().empty());
}

}  // namespace
}  // namespace engine_test
