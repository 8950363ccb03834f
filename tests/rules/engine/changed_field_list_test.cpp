/*
 * Checks the list of field references that a change fills, and the tracker that joins a caller's
 * list to an in-progress list of its own and a copy of the record taken when it is built. A
 * reference pairs a record's address with a field, so several tests set up a second record and
 * expect its references not to match. The later tests put entries in the in-progress list by hand,
 * without running rules, and ask which questions about the running change the tracker then answers
 * with yes.
 */
#include "rules/engine/changed_field_list.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/engine/change_tracker.h"
#include "settings/defaults/default_record.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeTracker;
using rules::FieldRef;

namespace settings {
namespace {

using testing::RefNamed;

TEST(ChangedFieldList, FindsAReferenceOnlyForTheSameFieldOfTheSameRecord) {
    const CoreData record, other;
    ChangedFieldList list;
    list.Append(FieldRef::Of<field::Staple>(record));
    EXPECT_TRUE(list.Contains(FieldRef::Of<field::Staple>(record)));
    // The record's identity counts, not its content: the same field of another record is a
    // different reference.
    EXPECT_FALSE(list.Contains(FieldRef::Of<field::Staple>(other)));
    EXPECT_FALSE(list.Contains(FieldRef::Of<field::Punch>(record)));
    EXPECT_FALSE(list.Contains(rules::NoField));
    EXPECT_EQ(FieldRef::Of<field::Staple>(record).Address(), record.Bytes() + field::Staple::kOffset);
    EXPECT_EQ(rules::NoField.Address(), nullptr);
}

TEST(ChangedFieldList, KeepsRepeatsInOrderAndRemovesOnlyTheLastEntry) {
    const CoreData record;
    ChangedFieldList list;
    for (const char* name : {"Fold", "Staple", "Fold"}) list.Append(RefNamed(record, name));
    // Appending does not merge repeats, so Fold counts twice, and removing the last entry takes
    // away only the second one.
    EXPECT_EQ(list.Count(FieldRef::Of<field::Fold>(record)), 2u);
    list.RemoveLast();
    EXPECT_EQ(testing::NamesOf(list, record), (testing::Names{"Fold", "Staple"}));
    list.TruncateTo(0);
    // Removing from a list that is already empty is allowed and leaves it empty.
    list.RemoveLast();
    EXPECT_TRUE(list.Empty());
}

// Lists of every length keep their entries in order, through growth,
// truncation below and above the first few entries, and copies of either.
TEST(ChangedFieldList, KeepsItsEntriesInOrderAtEveryLengthAndInCopies) {
    const CoreData record;
    // References are built from plain numbers, so each entry is recognisable by its position. The
    // marks 200 and 99 used below lie beyond 0 to 39, the numbers the longest list holds.
    const auto ref = [&](std::size_t i) { return FieldRef(&record, static_cast<std::uint32_t>(i)); };
    const auto holdsTheFirst = [&](const ChangedFieldList& list, std::size_t count) {
        if (list.Size() != count) return false;
        std::size_t i = 0;
        for (const FieldRef& entry : list)
            if (entry != ref(i++)) return false;
        // An empty list must skip the remaining checks: it has no front entry, and count - 1 would
        // wrap round to a huge number.
        return count == 0 || (list.Front() == ref(0) && list.Contains(ref(count - 1)) && !list.Contains(ref(count)));
    };
    // The lengths lie just below, at and just above 8, at and just above 16, and well past both,
    // so that growth is checked on either side of each size.
    for (const std::size_t length : {0u, 1u, 7u, 8u, 9u, 16u, 17u, 40u}) {
        ChangedFieldList list;
        for (std::size_t i = 0; i < length; ++i) list.Append(ref(i));
        ASSERT_TRUE(holdsTheFirst(list, length)) << length;
        const ChangedFieldList copy = list;
        for (const std::size_t kept : {length, length / 2, std::size_t{3}, std::size_t{0}}) {
            // With length 1 the kept lengths are 1, 0, 3 and 0. The 3 is skipped, because
            // truncation is only tested to a length the list has reached.
            if (kept > length) continue;
            list.TruncateTo(kept);
            EXPECT_TRUE(holdsTheFirst(list, kept)) << length << " truncated to " << kept;
            // The mark has to land directly behind the kept entries and be found once. It is
            // removed again so that the regrowth below starts at the kept length, and each pass
            // ends with the full list the next one needs.
            list.Append(ref(200));
            EXPECT_EQ(*(list.end() - 1), ref(200)) << length << " truncated to " << kept;
            EXPECT_EQ(list.Count(ref(200)), 1u) << length << " truncated to " << kept;
            list.RemoveLast();
            for (std::size_t i = kept; i < length; ++i) list.Append(ref(i));
            EXPECT_TRUE(holdsTheFirst(list, length)) << length << " grown again from " << kept;
        }
        // The copy was made before all the truncating and regrowing, so it must not share its
        // entries with the list.
        EXPECT_TRUE(holdsTheFirst(copy, length)) << length;
        ChangedFieldList assigned;
        // The target of the assignment starts with an entry of its own, which has to be replaced
        // and not kept in front.
        assigned.Append(ref(99));
        assigned = copy;
        EXPECT_TRUE(holdsTheFirst(assigned, length)) << length;
    }
}

TEST(ChangedFieldList, AnAppendBeyondTheMaximumFailsWithTheLengthErrorAndKeepsTheList) {
    const CoreData record;
    ChangedFieldList list(2);
    // Repeats use up the maximum like other entries: two references to Fold fill a list of two,
    // and the third append throws without changing the size.
    list.Append(FieldRef::Of<field::Fold>(record));
    list.Append(FieldRef::Of<field::Fold>(record));
    EXPECT_THROW(list.Append(FieldRef::Of<field::Staple>(record)), std::length_error);
    EXPECT_EQ(list.Size(), 2u);
}

TEST(ChangedFieldList, ContainsInputSlotMediaLooksOnlyAtTheTrayInputSlotSelects) {
    struct Case {
        const char* inputSlot;
        const char* onList;
        bool expected;
    };
    // For Tray3 the colour and prepunched fields of tray 3 count, while those of trays 2 and 4 do
    // not. The numeric slots #13 and #255 must match neither the Auto nor the roll feeder media
    // listed with them.
    const Case cases[] = {
        {"Tray3", "MediaColorTray3", true},
        {"Tray3", "MediaColorTray2", false},
        {"Tray3", "MediaPrepunchedTray3", true},
        {"Tray3", "MediaTypeTray4", false},
        {"Auto", "MediaTypeAuto", true},
        {"Auto", "MediaPrepunchedAuto", true},
        {"Auto", "MediaTypeTray1", false},
        {"Tray11", "MediaWeightTray11", true},
        {"RollFeeder", "MediaColorRollFeeder", true},
        {"RollFeeder", "MediaTypeTray11", false},
        {"#13", "MediaTypeAuto", false},
        {"#255", "MediaColorRollFeeder", false},
    };
    for (const Case& c : cases) {
        const CoreData record = testing::RecordWith({{"InputSlot", c.inputSlot}});
        ChangedFieldList list;
        // Layout comes first so that the search has to go past an entry that is no media field.
        list.Append(RefNamed(record, "Layout"));
        list.Append(RefNamed(record, c.onList));
        EXPECT_EQ(list.ContainsInputSlotMedia(record), c.expected) << c.inputSlot << " " << c.onList;
    }
}

TEST(ChangedFieldList, ContainsInputSlotMediaIgnoresTheMediaOfAnotherRecord) {
    const CoreData record = testing::RecordWith({{"InputSlot", "Tray3"}});
    // The copy has the same InputSlot, Tray3, and the entry names the matching media field, yet it
    // belongs to the copy and must not count for the record.
    const CoreData copy = record;
    ChangedFieldList list;
    list.Append(FieldRef::Of<field::MediaTypeTray3>(copy));
    EXPECT_FALSE(list.ContainsInputSlotMedia(record));
}

TEST(InProgressTests, PaperSizeAndBindingOrFeedDirNameTheirFieldsOfTheRecord) {
    struct Case {
        const char* inProgress;
        bool paperSize;
        bool bindingOrFeedDir;
    };
    const Case cases[] = {
        {"PageSize", true, false},
        {"TargetPaperSize", true, false},
        {"Orientation", true, false},
        {"CustomPageSizeWidth", true, false},
        {"CustomPageSizeHeight", true, false},
        {"CustomTargetPaperSizeWidth", true, false},
        {"CustomTargetPaperSizeHeight", true, false},
        {"Binding", false, true},
        {"FeedDir", false, true},
        {"PageSizeName", false, false},
        {"Layout", false, false},
    };
    for (const Case& c : cases) {
        CoreData record, other;
        ChangedFieldList changes;
        ChangeTracker tracker(changes, nullptr, record);
        // The same field of another record goes in first and must leave both answers false. Only
        // the record's own entry, added next, may turn one of them true.
        tracker.InProgress().Append(RefNamed(other, c.inProgress));
        EXPECT_FALSE(rules::PaperSizeInProgress(record, tracker)) << c.inProgress;
        EXPECT_FALSE(rules::BindingOrFeedDirInProgress(record, tracker)) << c.inProgress;
        tracker.InProgress().Append(RefNamed(record, c.inProgress));
        EXPECT_EQ(rules::PaperSizeInProgress(record, tracker), c.paperSize) << c.inProgress;
        EXPECT_EQ(rules::BindingOrFeedDirInProgress(record, tracker), c.bindingOrFeedDir) << c.inProgress;
    }
}

TEST(ChangeTracker, RootStartValueIsTheBeforeValueOnlyForTheFieldTheChangeBeganWith) {
    CoreData record = testing::RecordWith({{"Staple", "None"}, {"Binding", "Left"}});
    ChangedFieldList changes;
    ChangeTracker tracker(changes, nullptr, record);
    // The tracker has already copied the record, so the before value of Staple stays 0 while the
    // record now holds 2.
    Set<field::Staple>(record, 2);
    tracker.InProgress().Append(FieldRef::Of<field::Staple>(record));
    tracker.InProgress().Append(FieldRef::Of<field::Binding>(record));
    // Staple is entered again at the end to show that a later repeat does not disturb which field
    // counts as the root.
    tracker.InProgress().Append(FieldRef::Of<field::Staple>(record));

    // Staple is the first entry, so the before value 0 is returned and the argument 2 ignored.
    // Binding is in progress but not first, so its argument comes back unchanged.
    EXPECT_EQ(tracker.RootStartValue<field::Staple>(2), 0);
    EXPECT_EQ(tracker.RootStartValue<field::Binding>(2), 2);

    ChangedFieldList other;
    ChangeTracker empty(other, nullptr, record);
    // With nothing in progress there is no root. The answer 3 can only be the argument, since this
    // tracker's before copy holds 2.
    EXPECT_EQ(empty.RootStartValue<field::Staple>(3), 3);
}

TEST(ChangeTracker, TheBeforeCopyIsTakenAtConstructionAndTheCallersListIsLeftAlone) {
    CoreData record = DefaultCoreData();
    ChangedFieldList changes;
    changes.Append(FieldRef::Of<field::Fold>(record));
    {
        ChangeTracker tracker(changes, nullptr, record);
        // Written after construction, so the before copy must still equal the defaults.
        Set<field::Gutter>(record, 99);
        EXPECT_EQ(tracker.Before(), DefaultCoreData());
        EXPECT_EQ(&tracker.Changes(), &changes);
    }
    EXPECT_EQ(changes.Size(), 1u);
}

}  // namespace
}  // namespace settings
