/*
 * Checks two yes-or-no questions about a job record: whether settings for single pages are
 * possible, and whether tab sheets can be inserted. The cases start from PlainJob, for which both
 * answers are yes, and change only what they test, so that a no can be put down to that change.
 * Tab insertion is the narrower question: the last two rows of its table check that a job without
 * page settings gets no tabs either.
 */
#include "settings/lists/finishing_predicates.h"

#include <gtest/gtest.h>

#include <functional>

#include "settings/record/core_data_fields.h"

namespace settings {
namespace {

constexpr std::uint8_t kEnvelope = 8;

// Sorted, unfolded output from the Auto tray with plain paper: both
// predicates hold for it.
CoreData PlainJob() {
    // Fields not set here keep the values of a default CoreData, and the yes answers depend on
    // those too.
    CoreData record;
    Set<field::Collate>(record, 0);
    Set<field::InputSlot>(record, 0);
    return record;
}

TEST(PageSettingsPossible, NeedsSortedOutputWithoutAWholeJobFold) {
    struct Case {
        std::uint8_t fold;
        std::uint8_t collate;
        bool expected;
    };
    // Folds 0 to 9 appear with collate 0, so that the fold decides; the last row has fold 0, so
    // that collate decides.
    const Case cases[] = {
        {0, 0, true},  {2, 0, true},  {3, 0, true},  {8, 0, true},  {9, 0, true},  // none, Z folds, multi-sheet folds
        {1, 0, false}, {4, 0, false}, {5, 0, false}, {6, 0, false}, {7, 0, false}, {0, 1, false},  // grouped
    };
    for (const Case& c : cases) {
        CoreData record = PlainJob();
        Set<field::Fold>(record, c.fold);
        Set<field::Collate>(record, c.collate);
        EXPECT_EQ(PageSettingsPossible(record), c.expected) << "fold " << int{c.fold} << ", collate " << int{c.collate};
    }
}

TEST(TabInsertionPossible, HoldsForAPlainJob) { EXPECT_TRUE(TabInsertionPossible(PlainJob())); }

TEST(TabInsertionPossible, EachFinishingThatExcludesTabsMakesItFalse) {
    struct Case {
        const char* what;
        std::function<void(CoreData&)> change;
    };
    // Folds 8 and 9 pass PageSettingsPossible above and still exclude tabs. The rows for Tray3 and
    // the roll feeder set two fields, since a media type counts only when InputSlot selects its
    // tray, here with 3 and 12.
    const Case cases[] = {
        {"perfect binding", [](CoreData& r) { Set<field::PerfectBindMode>(r, 1); }},
        {"envelopes in the Auto tray", [](CoreData& r) { Set<field::MediaTypeAuto>(r, kEnvelope); }},
        {"envelopes in the selected Tray3",
         [](CoreData& r) {
             Set<field::InputSlot>(r, 3);
             Set<field::MediaTypeTray3>(r, kEnvelope);
         }},
        {"envelopes in the roll feeder",
         [](CoreData& r) {
             Set<field::InputSlot>(r, 12);
             Set<field::MediaTypeRollFeeder>(r, kEnvelope);
         }},
        {"slitting", [](CoreData& r) { Set<field::Slit>(r, 2); }},
        {"creasing", [](CoreData& r) { Set<field::Crease>(r, 4); }},
        {"stitching", [](CoreData& r) { Set<field::Stitch>(r, 1); }},
        {"multi letter fold", [](CoreData& r) { Set<field::Fold>(r, 8); }},
        {"multi center fold", [](CoreData& r) { Set<field::Fold>(r, 9); }},
        {"booklet layout", [](CoreData& r) { Set<field::Layout>(r, 2); }},
        {"2-up", [](CoreData& r) { Set<field::NUpCount>(r, 1); }},
        {"no page settings: gate fold", [](CoreData& r) { Set<field::Fold>(r, 7); }},
        {"no page settings: grouped", [](CoreData& r) { Set<field::Collate>(r, 1); }},
    };
    for (const Case& c : cases) {
        // A fresh record for each row keeps the changes from adding up.
        CoreData record = PlainJob();
        c.change(record);
        EXPECT_FALSE(TabInsertionPossible(record)) << c.what;
    }
}

TEST(TabInsertionPossible, OnlyTheSelectedTraysMediaCounts) {
    CoreData record = PlainJob();
    // The slot is still 0, the Auto tray, so the envelopes in Tray2 are not used.
    Set<field::MediaTypeTray2>(record, kEnvelope);
    EXPECT_TRUE(TabInsertionPossible(record));

    // An absent tray holds the value count, which is no envelope.
    Set<field::InputSlot>(record, 1);
    Set<field::MediaTypeTray1>(record, 10);
    EXPECT_TRUE(TabInsertionPossible(record));

    Set<field::Fold>(record, 2);  // a Z fold keeps tabs possible
    EXPECT_TRUE(TabInsertionPossible(record));
}

}  // namespace
}  // namespace settings
