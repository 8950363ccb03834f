/*
 * Runs the engine of the shared fixture through notification passes and compares what recording
 * observers, registered for single fields or for groups, were told. Observers are registered
 * first, then NotifyChanges, RefreshWindowObservers or UserSet starts a pass, and the flags are
 * read back in the order heard. A pass with an empty change list still tells field states from the
 * constraints, just no value change. The tests with callbacks register observers, end a window or
 * change a setting in the middle of a pass, which pins down what a running pass has already fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "settings/record/core_data_fields.h"
#include "tests/ui/app/engine/engine_fixture.h"

namespace engine_test {
namespace {

namespace flags = kestrum::change_flags;
using kestrum::ChangeScope;

// Keeps one entry per call in the order heard, so comparing the result with a one-element vector
// proves both the flag and that no second call came.
std::vector<int> FlagsOf(const RecordingObserver& observer) {
    std::vector<int> seen;
    for (const Heard& heard : observer.heard) seen.push_back(heard.flags);
    return seen;
}

// Only the addresses of these two integers matter: they give two distinct, non-null windows whose
// values are never read.
int windowA = 0, windowB = 0;
const kestrum::WindowRef kWindowA = &windowA;
const kestrum::WindowRef kWindowB = &windowB;

// Collate, Orientation and Resolution are no rule's target: their observers hear
// only value changes.
TEST_F(EngineTest, AFieldNamedSeveralTimesIsToldOnceAndNoFieldTellsNoValue) {
    auto observer = std::make_shared<RecordingObserver>();
    engine.AddFieldObserver(Address<field::Collate>(), observer);
    const void* duplex = Address<field::Collate>();
    // The repeats are split by a null, so dropping only adjacent duplicates would not be enough:
    // the observer must still hear one kValueChanged.
    const std::vector<const void*> changes = {duplex, nullptr, duplex, duplex};
    engine.NotifyChanges(changes);
    EXPECT_EQ(FlagsOf(*observer), std::vector<int>{flags::kValueChanged});

    observer->heard.clear();
    const std::vector<const void*> noField = {nullptr};
    engine.NotifyChanges(noField);
    EXPECT_TRUE(observer->heard.empty());
    // The host counts passes, not observers told: the list holding only a null reaches no observer
    // but is still the second pass.
    EXPECT_EQ(host.notifications, 2);
}

TEST_F(EngineTest, GroupObserversHearTheUnionOfTheirFieldsOnlyWhenOneIsKnown) {
    auto group = std::make_shared<RecordingObserver>();
    engine.AddGroupObserver({Address<field::Collate>(), Address<field::Resolution>()}, group);
    const std::vector<const void*> other = {Address<field::Orientation>()};
    engine.NotifyChanges(other);
    EXPECT_TRUE(group->heard.empty());

    const std::vector<const void*> duplex = {Address<field::Collate>()};
    // The extra flag is added to what the group hears. Enabled and shown come along too, although
    // a field observer of Collate hears neither, because a group gets its fields' whole state in
    // one call.
    engine.NotifyChanges(duplex, flags::kValueListChanged);
    ASSERT_EQ(group->heard.size(), 1u);
    EXPECT_EQ(group->heard[0].flags, flags::kValueChanged | flags::kEnabled | flags::kShown | flags::kValueListChanged);
    EXPECT_TRUE(group->heard[0].group);
}

TEST_F(EngineTest, AnOwnerWindowLimitsValueChangesAndGroupsToItsObservers) {
    auto ownedField = std::make_shared<RecordingObserver>(std::vector{kWindowA});
    auto otherField = std::make_shared<RecordingObserver>(std::vector{kWindowB});
    auto ownedGroup = std::make_shared<RecordingObserver>(std::vector{kWindowA});
    auto otherGroup = std::make_shared<RecordingObserver>(std::vector{kWindowB});
    engine.AddFieldObserver(Address<field::Collate>(), ownedField);
    engine.AddFieldObserver(Address<field::Collate>(), otherField);
    engine.AddGroupObserverForField(Address<field::Collate>(), ownedGroup);
    engine.AddGroupObserverForField(Address<field::Collate>(), otherGroup);
    // No field changed here. The refresh tells window A's observers a value change for their
    // fields and leaves out those owned by window B.
    engine.RefreshWindowObservers(kWindowA);
    EXPECT_EQ(FlagsOf(*ownedField), std::vector<int>{flags::kValueChanged});
    EXPECT_TRUE(otherField->heard.empty());
    EXPECT_EQ(ownedGroup->heard.size(), 1u);
    EXPECT_TRUE(otherGroup->heard.empty());
    // Each registration asks the host to watch its owner windows, in order of registration and
    // with repeats kept.
    EXPECT_EQ(host.watched, (std::vector{kWindowA, kWindowB, kWindowA, kWindowB}));
}

TEST_F(EngineTest, AWindowThatEndsDuringANotificationIsSkippedAndItsObserverFreed) {
    auto first = std::make_shared<RecordingObserver>();
    auto doomed = std::make_shared<RecordingObserver>(std::vector{kWindowB});
    auto last = std::make_shared<RecordingObserver>();
    // The first observer ends window B from inside its own callback, so the pass must skip the
    // second one, which is registered but not yet told. Registration order matters here: with the
    // doomed observer first, it would be told before its window ended.
    first->onNotify = [&](int) { engine.OnObservedWindowDestroyed(kWindowB); };
    engine.AddFieldObserver(Address<field::Collate>(), first);
    engine.AddFieldObserver(Address<field::Collate>(), doomed);
    engine.AddFieldObserver(Address<field::Collate>(), last);
    // The count lives outside the observer because the observer's own record is gone once it has
    // been freed.
    int doomedTold = 0;
    doomed->onNotify = [&](int) { ++doomedTold; };
    const std::weak_ptr<RecordingObserver> doomedAlive = doomed;
    // Drops the test's own reference, so that the engine's is the last one and the weak pointer
    // can show when the engine lets go.
    doomed.reset();

    engine.UserSet<field::Collate>(values::Collate::kGroup);
    EXPECT_EQ(doomedTold, 0);
    EXPECT_TRUE(doomedAlive.expired());
    EXPECT_EQ(FlagsOf(*first), std::vector<int>{flags::kValueChanged});
    EXPECT_EQ(FlagsOf(*last), std::vector<int>{flags::kValueChanged});
}

TEST_F(EngineTest, EachUserChangeTellsTheSheetOnceAndAsksForTheObserversState) {
    engine.UserSet<field::Orientation>(values::Orientation::kLand);
    engine.UserSet<field::Staple>(values::Staple::k2StaplesNormal);
    // A programmatic change tells the sheet just as a user change does, hence three calls for
    // three changes.
    engine.UserSet<field::Collate>(values::Collate::kGroup, ChangeScope::Programmatic);
    EXPECT_EQ(host.sheetChanges, 3);
    const std::vector<const void*> untouched = {Address<field::Resolution>()};
    // Being asked about is not enough to be flagged: Resolution was not changed and no rule
    // targets it, so its flags are 0, while Collate, the last field set, reports a value change.
    EXPECT_EQ(engine.GetFieldFlags(untouched), 0);
    const std::vector<const void*> staple = {Address<field::Collate>()};
    EXPECT_EQ(engine.GetFieldFlags(staple) & flags::kValueChanged, flags::kValueChanged);
}

TEST_F(EngineTest, ReadOnlySettingsDisableEveryWatchedFieldButThePreferences) {
    // A preference is known by its address alone and may lie outside the settings record, as this
    // local byte does.
    std::uint8_t language = 0;
    engine.SetPreferenceFields({&language});
    host.readOnly = true;
    auto duplex = std::make_shared<RecordingObserver>();
    auto preference = std::make_shared<RecordingObserver>();
    engine.AddFieldObserver(Address<field::Collate>(), duplex);
    engine.AddFieldObserver(&language, preference);
    // With no changes named, the pass carries states only, so the single kDisabled comes from the
    // read-only host and not from a value change.
    const std::vector<const void*> none;
    engine.NotifyChanges(none);
    EXPECT_EQ(FlagsOf(*duplex), std::vector<int>{flags::kDisabled});
    EXPECT_TRUE(preference->heard.empty());
    EXPECT_FALSE(engine.Constraints().IsFieldEnabled(Address<field::Collate>()));
}

TEST_F(EngineTest, NoObserverIsRegisteredWithoutAnObserver) {
    // 0 means that nothing was registered. A refused call uses up no number, and field and group
    // observers share one sequence, so the next two registrations get 1 and 2.
    EXPECT_EQ(engine.AddFieldObserver(Address<field::Collate>(), nullptr), 0u);
    EXPECT_EQ(engine.AddGroupObserverForField(Address<field::Collate>(), nullptr), 0u);
    EXPECT_EQ(engine.AddFieldObserver(Address<field::Collate>(), std::make_shared<RecordingObserver>()), 1u);
    EXPECT_EQ(engine.AddGroupObserver({Address<field::Collate>()}, std::make_shared<RecordingObserver>()), 2u);
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// Matches a whole entry, not a bit within it, and returns seen.size() when the flag is absent: for
// two entries without the flag the result is 2. A missing flag therefore fails a "less than" check
// but can pass a "greater than" one, which is why callers also check the bound.
std::size_t PositionOf(const std::vector<int>& seen, int flag) {
    return static_cast<std::size_t>(std::find(seen.begin(), seen.end(), flag) - seen.begin());
}

// With the stapler installed and binding on the left, Staple is shown and
// enabled as a whole and its single-staple values are hidden; Gutter is
// disabled without a layout.
TEST_F(EngineTest, AnObserverHearsShownAndEnabledBeforeItsValueAndDisabledAndHiddenAfter) {
    auto staple = std::make_shared<RecordingObserver>();
    auto gutter = std::make_shared<RecordingObserver>();
    engine.AddFieldObserver(Address<field::Staple>(), staple);
    engine.AddFieldObserver(Address<field::Gutter>(), gutter);
    const std::vector<const void*> changes = {Address<field::Staple>(), Address<field::Gutter>()};
    engine.NotifyChanges(changes);

    const std::vector<int> stapleFlags = FlagsOf(*staple);
    const std::size_t value = PositionOf(stapleFlags, flags::kValueChanged);
    ASSERT_LT(value, stapleFlags.size());
    EXPECT_LT(PositionOf(stapleFlags, flags::kShown), value);
    EXPECT_LT(PositionOf(stapleFlags, flags::kEnabled), value);
    const std::size_t hidden = PositionOf(stapleFlags, flags::kSomeValuesHidden);
    // Guards the index used below: positions in the flag list are also positions in heard.
    ASSERT_LT(hidden, stapleFlags.size());
    EXPECT_GT(hidden, value);
    EXPECT_EQ(staple->heard[hidden].values,
              (std::vector<std::uint64_t>{values::Staple::k1StapleLeft, values::Staple::k1StapleRight}));

    const std::vector<int> gutterFlags = FlagsOf(*gutter);
    EXPECT_GT(PositionOf(gutterFlags, flags::kDisabled), PositionOf(gutterFlags, flags::kValueChanged));
    // Needed beside the line above, where a kDisabled that never came would also count as later
    // than the value.
    EXPECT_LT(PositionOf(gutterFlags, flags::kDisabled), gutterFlags.size());

    // The answer is a union over the fields asked about: Gutter supplies disabled and Staple
    // supplies shown, in one result.
    const std::vector<const void*> both = {Address<field::Staple>(), Address<field::Gutter>()};
    EXPECT_EQ(engine.GetFieldFlags(both) & (flags::kDisabled | flags::kShown | flags::kValueChanged),
              flags::kDisabled | flags::kShown | flags::kValueChanged);
}

TEST_F(EngineTest, AGroupWithADisabledAndAnEnabledFieldHearsBoth) {
    auto group = std::make_shared<RecordingObserver>();
    engine.AddGroupObserver({Address<field::Gutter>(), Address<field::Staple>()}, group);
    const std::vector<const void*> none;
    engine.NotifyChanges(none);
    ASSERT_EQ(group->heard.size(), 1u);
    // Disabled and enabled do not exclude each other for a group: Gutter sets one bit, Staple the
    // other, and both arrive in the same call.
    EXPECT_EQ(group->heard[0].flags & (flags::kDisabled | flags::kEnabled), flags::kDisabled | flags::kEnabled);
}

TEST_F(EngineTest, ReadOnlySettingsStayDisabledWhateverTheRulesEnable) {
    host.readOnly = true;
    auto staple = std::make_shared<RecordingObserver>();
    engine.AddFieldObserver(Address<field::Staple>(), staple);
    engine.UserSet<field::Orientation>(values::Orientation::kLand);
    EXPECT_FALSE(engine.Constraints().IsFieldEnabled(Address<field::Staple>()));
    const std::vector<int> seen = FlagsOf(*staple);
    // The change of Orientation runs the rules again, yet the read-only state wins: Staple is told
    // disabled exactly once and never enabled, not even for a moment in between.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), flags::kEnabled), 0);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), flags::kDisabled), 1);
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

// What one observer of every field heard, in the order told.
struct Told {
    const void* field;
    int flags;
    std::vector<std::uint64_t> values;

    friend bool operator==(const Told&, const Told&) = default;
};

// Writes to a log shared by the observers of all fields, which keeps the order across fields that
// separate lists would lose. The log is borrowed and must outlive every notification.
class LoggingObserver final : public kestrum::SettingsObserver {
public:
    LoggingObserver(const void* field, std::vector<Told>& log) : field_(field), log_(log) {}

    void GetOwnerWindows(std::vector<kestrum::WindowRef>&) const override {}
    void Notify(int flags, const kestrum::ObservedValues* values) override {
        // A null value list is stored as an empty one, so it compares equal to an expected entry
        // without values. Logging comes before the callback, so whatever a nested change tells
        // lands after this entry.
        log_.push_back({field_, flags, values != nullptr ? *values : kestrum::ObservedValues{}});
        if (onNotify) onNotify(flags, values);
    }

    std::function<void(int flags, const kestrum::ObservedValues* values)> onNotify;

private:
    const void* field_;
    std::vector<Told>& log_;
};

// Portrait hides two of the layouts, landscape two others; the change to
// landscape, started while the layout's hidden values are told, rebuilds
// the constraints in the middle of the walk of the hidden list.
TEST_F(EngineTest, AChangeAnObserverStartsLeavesTheListBeingToldAsItStood) {
    std::vector<Told> log;
    std::vector<std::shared_ptr<LoggingObserver>> observers;
    // Observers are added in table order, so a field's kIndex finds its observer in the vector.
    for (const settings::FieldInfo& info : settings::kCoreDataFields) {
        observers.push_back(std::make_shared<LoggingObserver>(engine.Live().Bytes() + info.offset, log));
        engine.AddFieldObserver(engine.Live().Bytes() + info.offset, observers.back());
    }
    const void* layout = Address<field::Layout>();
    kestrum::ConstraintList hiddenBefore;
    std::vector<std::uint64_t> valuesAfterTheChange;
    std::size_t resumed = 0;
    bool started = false;
    observers[field::Layout::kIndex]->onNotify = [&](int flags, const kestrum::ObservedValues* values) {
        // The nested change can tell hidden layout values again and re-enter this callback; the
        // flag lets only the first call start a change.
        if (flags != flags::kSomeValuesHidden || started) return;
        started = true;
        // Copied before the change, because the rebuild replaces the engine's own list.
        hiddenBefore = engine.Constraints().Hidden();
        engine.UserSet<field::Orientation>(values::Orientation::kLand);
        // Read only after the rebuild, to prove that the values handed to the callback still stand
        // as they were.
        valuesAfterTheChange = *values;
        // The nested pass has ended here, so log entries from this position on belong to the outer
        // pass.
        resumed = log.size();
    };
    ASSERT_EQ(settings::Get<field::Orientation>(engine.Live()), values::Orientation::kPort);

    engine.NotifyChanges(std::vector<const void*>{});
    ASSERT_NE(resumed, 0u);
    EXPECT_NE(engine.Constraints().Hidden(), hiddenBefore);
    EXPECT_EQ(valuesAfterTheChange,
              (std::vector<std::uint64_t>{values::Layout::k2RepeatReverseTop, values::Layout::k2RepeatReverseBottom}));
    std::vector<Told> rest;
    const auto layoutEntry = std::find_if(hiddenBefore.begin(), hiddenBefore.end(),
                                          [&](const kestrum::FieldConstraint& entry) { return entry.field == layout; });
    ASSERT_NE(layoutEntry, hiddenBefore.end());
    // The outer pass must go on with the old list after the layout's entry. An entry without
    // values hides the whole field, one with values hides just those.
    for (auto entry = layoutEntry + 1; entry != hiddenBefore.end(); ++entry)
        rest.push_back(
            {entry->field, entry->values.empty() ? flags::kHidden : flags::kSomeValuesHidden, entry->values});
    EXPECT_EQ(std::vector<Told>(log.begin() + static_cast<std::ptrdiff_t>(resumed), log.end()), rest);
}

// Field observers are taken as they stand when the field states go out,
// group observers when the groups are told.
TEST_F(EngineTest, AnObserverRegisteredWhileTheFieldsAreToldHearsFromTheGroupsOnOrTheNextNotification) {
    auto registering = std::make_shared<RecordingObserver>();
    auto laterField = std::make_shared<RecordingObserver>();
    auto laterGroup = std::make_shared<RecordingObserver>();
    registering->onNotify = [&](int) {
        // The entry is recorded before the callback runs, so a size of 1 marks the first thing
        // heard and the two later observers are registered only once.
        if (registering->heard.size() != 1) return;
        engine.AddFieldObserver(Address<field::Collate>(), laterField);
        engine.AddGroupObserverForField(Address<field::Collate>(), laterGroup);
    };
    engine.AddFieldObserver(Address<field::Collate>(), registering);
    const std::vector<const void*> collate = {Address<field::Collate>()};
    engine.NotifyChanges(collate);
    EXPECT_TRUE(laterField->heard.empty());
    EXPECT_EQ(laterGroup->heard.size(), 1u);

    engine.NotifyChanges(collate);
    // One entry after two passes shows that the first pass did not reach this field observer,
    // while the group observer heard both.
    EXPECT_EQ(FlagsOf(*laterField), std::vector<int>{flags::kValueChanged});
    EXPECT_EQ(laterGroup->heard.size(), 2u);
}

}  // namespace
}  // namespace engine_test
