/*
 * Checks that consecutive changes of one record can share a single before-copy without that copy
 * ever falling behind the record. A ChangeSequence is opened on a record, and changes run while it
 * is alive use its copy without being handed the sequence. Nearly every change goes through
 * CheckedChange, which compares copy and record as it opens, so a write missed by one change shows
 * up at the start of the next. Further cases cover failing and nested changes, a second record,
 * and carrying the written fields into another copy.
 */
#include "rules/engine/change_sequence.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include "rules/engine/rule_setters.h"
#include "rules/engine/run_change.h"
#include "settings/defaults/default_record.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::ChangeSequence;
using rules::ChangeTracker;
using rules::OpenRoot;

namespace settings {
namespace {

using testing::Diff;
using testing::DiffRecords;

// A change of `record` that checks, as it opens, that its before-copy is the
// record as the change finds it, then makes `writes`.
void CheckedChange(CoreData& record, const std::function<void(ChangeTracker&)>& writes) {
    // The comparison has to come before the writes, since the copy is meant to keep the old values
    // once they begin.
    rules::RunChange(record, nullptr, nullptr, [&](ChangeTracker& tracker) {
        EXPECT_EQ(DiffRecords(record, tracker.Before()), Diff{});
        writes(tracker);
    });
}

// Two screening sets that differ, so that a user's resolution change writes
// the other set unrecorded.
CoreData TwoScreeningSets() {
    // The sets differ in screening, frequency and tone curve, so a field left out of the shared
    // copy shows as a difference.
    return testing::RecordWith({{"Resolution", "600dpi"},
                                {"Screening", "Text"},
                                {"ScreenFreq", "40"},
                                {"ToneCurve", "gamma 1.8"},
                                {"OtherScreening", "Dot"},
                                {"OtherScreenFreq", "100"},
                                {"OtherToneCurve", std::string(252, 'c')}});
}

TEST(ChangeSequence, EachChangeStartsFromACopyOfTheRecordAsTheChangesBeforeItLeftIt) {
    CoreData record = TwoScreeningSets();
    const ChangeSequence sequence(record);
    // The gutter is stored by the change's opener alone.
    CheckedChange(record, [&](ChangeTracker& tracker) { OpenRoot<field::Gutter>(record, 50000, tracker); });
    // This change's opening check covers the gutter write before it, and the next one covers the
    // other screening set, which the resolution change writes without recording it.
    CheckedChange(record, [&](ChangeTracker& tracker) {
        OpenRoot<field::Resolution>(record, values::Resolution::k1200dpi, tracker);
        rules::SetResolution(record, values::Resolution::k1200dpi, tracker);
    });
    CheckedChange(record, [&](ChangeTracker& tracker) {
        OpenRoot<field::PageSize>(record, values::PageSize::kA4, tracker);
        rules::SetPageSize(record, values::PageSize::kA4, tracker);
    });
    // Writes nothing; it is there so that its opening check covers the page size change.
    CheckedChange(record, [](ChangeTracker&) {});
    // Confirms that the resolution change really moved the first set's "Text" into the other set.
    // Without that the unrecorded write would not have been exercised.
    EXPECT_EQ(Get<field::OtherScreening>(record), Get<field::Screening>(TwoScreeningSets()));
}

TEST(ChangeSequence, TheChangesOfTheSequenceShareOneCopy) {
    CoreData record = DefaultCoreData();
    const ChangeSequence sequence(record);
    const CoreData* first = nullptr;
    CheckedChange(record, [&](ChangeTracker& tracker) { first = &tracker.Before(); });
    // The same address shows that the second change reuses the copy, not just that it has an equal
    // one.
    CheckedChange(record, [&](ChangeTracker& tracker) { EXPECT_EQ(&tracker.Before(), first); });
}

TEST(ChangeSequence, AFailingChangeRestoresTheRecordAsThePreviousChangeLeftIt) {
    CoreData record = DefaultCoreData();
    const ChangeSequence sequence(record);
    CheckedChange(record, [&](ChangeTracker& tracker) { OpenRoot<field::Gutter>(record, 50000, tracker); });
    // The state to return to already holds the gutter of 50000, so going back to the record as the
    // sequence first found it would be noticed.
    const CoreData afterFirst = record;
    const auto failing = [&] {
        // Writes both a number and a text field before throwing, so there is something of each
        // kind to undo.
        CheckedChange(record, [&](ChangeTracker& tracker) {
            OpenRoot<field::Creep>(record, 20000, tracker);
            rules::SetCreep(record, 20000, tracker);
            rules::SetTab1FontName(record, "Courier", tracker);
            throw std::bad_alloc();
        });
    };
    EXPECT_THROW(failing(), std::bad_alloc);
    EXPECT_EQ(DiffRecords(afterFirst, record), Diff{});
    // The record is back, and this opening check shows that the shared copy went back with it.
    CheckedChange(record, [](ChangeTracker&) {});
}

TEST(ChangeSequence, AChangeWithinAChangeCopiesTheRecordItFindsAndItsWritesReachTheSharedCopy) {
    CoreData record = DefaultCoreData();
    const ChangeSequence sequence(record);
    CheckedChange(record, [&](ChangeTracker& outer) {
        OpenRoot<field::Gutter>(record, 50000, outer);
        CheckedChange(record, [&](ChangeTracker& inner) {
            // The outer change still needs its copy without the new gutter, while the inner one
            // has to start from a record that has it, so one copy cannot serve both.
            EXPECT_NE(&inner.Before(), &outer.Before());
            OpenRoot<field::Creep>(record, 20000, inner);
        });
    });
    // Passes just if the shared copy has taken in both the outer gutter of 50000 and the inner
    // creep of 20000.
    CheckedChange(record, [](ChangeTracker&) {});
}

TEST(ChangeSequence, AChangeOfAnotherRecordCopiesThatRecord) {
    CoreData record = DefaultCoreData();
    CoreData other = testing::RecordWith({{"Gutter", "50000"}});
    const ChangeSequence sequence(record);
    // The sequence belongs to `record`, so its copy must not be used here: the opening check
    // compares against `other`, which was built with a gutter of 50000.
    CheckedChange(other, [&](ChangeTracker& tracker) { OpenRoot<field::Creep>(other, 20000, tracker); });
    // The creep written to `other` must not have reached the copy kept for `record`.
    CheckedChange(record, [](ChangeTracker&) {});
}

// The resolution change writes the other screening set without listing it:
// the copy from the opening still ends as the record, nested writes too.
TEST(ChangeSequence, TheFieldsItsChangesWroteMakeACopyFromItsOpeningTheRecord) {
    CoreData record = TwoScreeningSets();
    // A separate copy from before the sequence opens; the sequence does not know of it and has to
    // bring it up to date at the end.
    const CoreData atOpening = record;
    const ChangeSequence sequence(record);
    CheckedChange(record, [&](ChangeTracker& tracker) {
        OpenRoot<field::Resolution>(record, values::Resolution::k1200dpi, tracker);
        rules::SetResolution(record, values::Resolution::k1200dpi, tracker);
        CheckedChange(record, [&](ChangeTracker& inner) { OpenRoot<field::Creep>(record, 20000, inner); });
    });
    CheckedChange(record, [&](ChangeTracker& tracker) { OpenRoot<field::Gutter>(record, 50000, tracker); });
    // If the changes had left the record as it was, the comparison below would pass without
    // proving anything.
    ASSERT_NE(DiffRecords(atOpening, record), Diff{});

    CoreData copy = atOpening;
    // Has to bring over the resolution, both screening sets, the nested creep and the later
    // gutter; any field missed remains as a difference from the record.
    sequence.CopyWrittenInto(copy);
    EXPECT_EQ(DiffRecords(copy, record), Diff{});
}

}  // namespace
}  // namespace settings
