/*
 * Checks the wrapper that runs a whole change as one unit. The body gets a tracker, opens the root
 * field and calls its setter, whose rules may set more fields. If the body completes, stores and
 * entries stay; if it throws, the record and the length of the caller's list go back to their
 * starting state and the exception passes on. The last test calls setters on a bare tracker to
 * show that this undoing belongs to the wrapper and not to the setters.
 */
#include "rules/engine/run_change.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "rules/engine/rule_setters.h"
#include "settings/defaults/default_record.h"
#include "settings/record/enum_values.h"
#include "tests/rules/rules_harness.h"

using rules::ChangedFieldList;
using rules::ChangeTracker;

namespace settings {
namespace {

using testing::Names;
using testing::NamesOf;

// A page-size change whose rules turn full bleed on for the wide target
// paper and then give that paper up: three entries.
void ChangePageSizeToA4(CoreData& record, ChangedFieldList* changes) {
    rules::RunChange(record, changes, nullptr, [&](ChangeTracker& tracker) {
        rules::OpenRoot<field::PageSize>(record, values::PageSize::kA4, tracker);
        rules::SetPageSize(record, values::PageSize::kA4, tracker);
    });
}

CoreData WideTargetRecord() { return testing::RecordWith({{"PageSize", "Letter"}, {"TargetPaperSize", "TNA4W"}}); }

TEST(RunChange, AChangeThatCompletesKeepsItsStoresAndItsEntries) {
    CoreData record = WideTargetRecord();
    ChangedFieldList changes;
    ChangePageSizeToA4(record, &changes);
    EXPECT_EQ(NamesOf(changes, record), (Names{"PageSize", "FullBleed", "TargetPaperSize"}));
    EXPECT_EQ(Get<field::TargetPaperSize>(record), values::TargetPaperSize::kAuto);
}

TEST(RunChange, WithoutACallersListTheChangeIsMadeAllTheSame) {
    CoreData record = WideTargetRecord();
    // A null list is allowed: the rules still run, as the target paper falling back to Auto shows.
    ChangePageSizeToA4(record, nullptr);
    EXPECT_EQ(Get<field::PageSize>(record), values::PageSize::kA4);
    EXPECT_EQ(Get<field::TargetPaperSize>(record), values::TargetPaperSize::kAuto);
}

TEST(RunChange, AListAtItsMaximumPartwayRestoresTheRecordAndTheListsLength) {
    const CoreData start = WideTargetRecord();
    CoreData record = start;
    // Fold takes one of the two places, which leaves room for one entry. The change needs three,
    // so it fails with its work begun, and the earlier Fold entry must survive the undoing.
    ChangedFieldList changes(2);
    changes.Append(rules::FieldRef::Of<field::Fold>(record));
    EXPECT_THROW(ChangePageSizeToA4(record, &changes), std::length_error);
    // The field comparison comes first because it names the fields that were not restored, which
    // plain inequality would not.
    EXPECT_EQ(testing::DiffRecords(start, record), testing::Diff{});
    EXPECT_EQ(record, start);
    EXPECT_EQ(NamesOf(changes, record), Names{"Fold"});
}

TEST(RunChange, AnAllocationFailureAfterSeveralStoresRestoresTheRecordBeforeItGoesOn) {
    const CoreData start = DefaultCoreData();
    CoreData record = start;
    ChangedFieldList changes;
    changes.Append(rules::FieldRef::Of<field::Fold>(record));
    const auto failingChange = [&] {
        rules::RunChange(record, &changes, nullptr, [&](ChangeTracker& tracker) {
            rules::OpenRoot<field::Gutter>(record, 50000, tracker);
            rules::SetGutter(record, 50000, tracker);
            rules::SetCreep(record, 20000, tracker);
            rules::SetTab1FontName(record, "Courier", tracker);
            // Thrown by hand once three setters have stored numbers and a text, so both kinds of
            // field have to be restored.
            throw std::bad_alloc();
        });
    };
    EXPECT_THROW(failingChange(), std::bad_alloc);
    EXPECT_EQ(record, start);
    EXPECT_EQ(NamesOf(changes, record), Names{"Fold"});
}

TEST(RunChange, ASetterFailingWithoutAnOpenerLeavesItsEarlierStores) {
    CoreData record = DefaultCoreData();
    // Gutter takes the only place and Creep's append throws. No wrapper surrounds the calls, so
    // Gutter keeps its 50000.
    ChangedFieldList changes(1);
    ChangeTracker tracker(changes, nullptr, record);
    rules::SetGutter(record, 50000, tracker);
    EXPECT_THROW(rules::SetCreep(record, 20000, tracker), std::length_error);
    EXPECT_EQ(Get<field::Gutter>(record), 50000);
}

}  // namespace
}  // namespace settings
