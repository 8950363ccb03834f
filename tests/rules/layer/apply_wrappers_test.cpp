/*
 * Checks the functions that apply one option to a record, by what they leave in its bytes and in
 * the changed-field list. Options are applied in three ways: through the typed wrapper of a field,
 * through a field name and a value as text, and through the generic template over a field type.
 * The tests begin with how values are stored, go on to refusals that depend on the installed
 * units, and end with sweeps over the field table in which a field receives the value it already
 * holds. The list and the units are both passed as pointers and may be null.
 */
#include "rules/layer/apply_wrappers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/layer/apply_option.h"
#include "settings/defaults/default_record.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "tests/rules/layer/change_entry_points_harness.h"
#include "tests/rules/random_rule_calls.h"
#include "tests/rules/rules_harness.h"

using rules::ApplyPageSizeName;
using rules::ChangedFieldList;

namespace settings {
namespace {

using testing::ApplyOutcome;
using testing::Names;
using testing::UnitsWith;
using Unit = InstalledUnit;

// Copies the raw field into a vector, so a test can compare the stored byte order instead of a
// decoded number.
template <class F>
std::vector<std::uint8_t> BytesOf(const CoreData& record) {
    const auto bytes = FieldBytes<F>(record);
    return {bytes.begin(), bytes.end()};
}

// The values have distinct bytes, so a swapped order would show: 0x1234 must be stored as 12 34.
// The margin covers the signed case, where -2 in 32 bits is FF FF FF FE.
TEST(ApplyWrappers, NumbersAreStoredBigEndianWhateverTheirForm) {
    CoreData record = DefaultCoreData();
    ChangedFieldList changes;
    rules::ApplyJobForm(record, 0x01020304u, &changes, nullptr);
    rules::ApplyZoom(record, 0x1234, &changes, nullptr);
    rules::ApplySlitMargin(record, -2, &changes, nullptr);
    rules::ApplyPrependPageCount(record, 0x0A0B0C0Du, &changes, nullptr);
    rules::ApplyCustomTargetPaperSizeHeight(record, 0x00112233u, &changes, nullptr);
    EXPECT_EQ(BytesOf<field::JobForm>(record), (std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x04}));
    EXPECT_EQ(BytesOf<field::Zoom>(record), (std::vector<std::uint8_t>{0x12, 0x34}));
    EXPECT_EQ(BytesOf<field::SlitMargin>(record), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(BytesOf<field::PrependPageCount>(record), (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(BytesOf<field::CustomTargetPaperSizeHeight>(record), (std::vector<std::uint8_t>{0x00, 0x11, 0x22, 0x33}));
    const Names names = testing::NamesOf(changes, record);
    // One list collects all five calls, and the rules of an option may add further fields to it.
    // The test therefore counts each name and does not compare the whole list.
    for (const char* field : {"JobForm", "Zoom", "SlitMargin", "PrependPageCount", "CustomTargetPaperSizeHeight"})
        EXPECT_EQ(std::count(names.begin(), names.end(), field), 1) << field;
}

// The wrappers neither clamp nor reject a number that names no value: 200 and 77 are read back
// unchanged. A caller that needs a valid value has to check it before or after.
TEST(ApplyWrappers, AnIndexOutsideTheValueListIsPassedOn) {
    CoreData record = DefaultCoreData();
    rules::ApplyOrientation(record, 200, nullptr, nullptr);
    rules::ApplyFeedDir(record, 77, nullptr, nullptr);
    EXPECT_EQ(Get<field::Orientation>(record), 200);
    EXPECT_EQ(Get<field::FeedDir>(record), 77);
}

TEST(ApplyWrappers, TheDirectFormReportsItsFieldOnceAndKeepsItsValue) {
    CoreData record = DefaultCoreData();
    const auto outcome = ApplyOutcome(record, {"FeedDir", "ShortEdge"}, nullptr);
    EXPECT_EQ(outcome.changed, Names{"FeedDir"});
    EXPECT_EQ(Get<field::FeedDir>(record), values::FeedDir::kShortEdge);
    // Applying it again is a full change again.
    EXPECT_EQ(ApplyOutcome(record, {"FeedDir", "ShortEdge"}, nullptr).changed, Names{"FeedDir"});
}

// The steps build on each other in one record: the name is copied onto itself, then replaced by
// one that is too long, then cleared.
TEST(ApplyWrappers, ThePageSizeNameIsCopiedBoundedClearedOrLeft) {
    CoreData record = testing::RecordWith({{"PageSizeName", "Mine"}});
    ChangedFieldList changes;
    // The source pointer is the field's own storage. Clearing the field before copying would lose
    // the text, so this overlap has to leave "Mine" in place and still report a change.
    ApplyPageSizeName(record, reinterpret_cast<const char*>(FieldBytes<field::PageSizeName>(record).data()), &changes,
                      nullptr);
    EXPECT_EQ(GetText<field::PageSizeName>(record), "Mine");
    EXPECT_EQ(testing::NamesOf(changes, record), Names{"PageSizeName"});

    // Of the 200 characters, 127 are kept.
    const std::string longName(200, 'p');
    ApplyPageSizeName(record, longName.c_str(), nullptr, nullptr);
    EXPECT_EQ(GetText<field::PageSizeName>(record), std::string(127, 'p'));

    ApplyPageSizeName(record, nullptr, nullptr, nullptr);
    // Looks at the whole field and not just its first byte, since the long name has filled it and
    // a null name must leave none of that behind.
    const auto bytes = FieldBytes<field::PageSizeName>(record);
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; }));
}

// An empty changed list marks a refusal: the field itself is missing from it, whereas applying a
// value the field already holds still lists it. Tray 1 refuses Envelope with these units but takes
// it when no units are given.
TEST(ApplyWrappers, TheHolderFormKeepsTheEntryPointsRefusals) {
    const InstallableOptions installed = UnitsWith({{Unit::PaperSources, 1}, {Unit::EnvelopeUnit, 1}});
    CoreData record = DefaultCoreData();
    EXPECT_EQ(ApplyOutcome(record, {"MediaTypeTray1", "Envelope"}, &installed).changed, Names{});
    EXPECT_EQ(Get<field::MediaTypeTray1>(record), values::MediaTypeTray1::kNoSet);
    EXPECT_FALSE(ApplyOutcome(record, {"MediaTypeTray1", "Envelope"}, nullptr).changed.empty());
    EXPECT_EQ(Get<field::MediaTypeTray1>(record), values::MediaTypeTray1::kEnvelope);

    // Tray 4 behaves the other way round with the same units, taking Envelope and refusing Plain.
    // With paper sources of kind 2 it refuses Envelope, so the kind matters and not just the
    // presence of the unit.
    EXPECT_FALSE(ApplyOutcome(record, {"MediaTypeTray4", "Envelope"}, &installed).changed.empty());
    EXPECT_EQ(ApplyOutcome(record, {"MediaTypeTray4", "Plain"}, &installed).changed, Names{});
    const InstallableOptions sourcesOfKind2 = UnitsWith({{Unit::PaperSources, 2}, {Unit::EnvelopeUnit, 1}});
    // The starting value is written raw, because an apply of Plain was refused just above.
    testing::SetRaw(record, {"MediaTypeTray4", "Plain"});
    EXPECT_EQ(ApplyOutcome(record, {"MediaTypeTray4", "Envelope"}, &sourcesOfKind2).changed, Names{});
    EXPECT_EQ(Get<field::MediaTypeTray4>(record), values::MediaTypeTray4::kPlain);
}

TEST(ApplyWrappers, EveryFieldCanBeAppliedWithTheValueItHolds) {
    // Re-validation walks every option with its own value: each such
    // apply is a change that records the field, first.
    for (const FieldInfo& info : kCoreDataFields) {
        SCOPED_TRACE(info.name);
        // A fresh record for each field keeps the cascade of one from changing the start of the
        // next.
        CoreData record = DefaultCoreData();
        const std::string own = testing::FieldText(record, info);
        const bool block = info.storage == FieldStorage::Bytes;
        const auto outcome = ApplyOutcome(record, {std::string(info.name), block ? std::string() : own}, nullptr);
        // Has to stop the test here, since front() on an empty list is undefined.
        ASSERT_FALSE(outcome.changed.empty());
        EXPECT_EQ(outcome.changed.front(), info.name);
    }
}

// An option whose change only stores, applied with the value it holds,
// whatever its bytes: the record stays as it is and no field but its own is
// listed, with the units or without. Re-validation leaves these options out.
template <class F>
void ExpectItsOwnValueChangesNothing(testing::Random& random, const InstallableOptions* installed) {
    SCOPED_TRACE(std::string(F::kName));
    CoreData record = DefaultCoreData();
    // Random bytes include values outside the field's list, so the check does not depend on the
    // held value being valid.
    for (std::uint8_t& byte : FieldBytes<F>(record)) byte = static_cast<std::uint8_t>(testing::Uniform(random, 0, 255));
    // Taken after the random fill; an earlier copy would report the fill itself as a difference.
    const CoreData before = record;
    ChangedFieldList changes;
    rules::Apply<F>(record, rules::HeldValue<F>(record), &changes, installed);
    EXPECT_EQ(testing::DiffRecords(before, record), testing::Diff{});
    // An empty list is accepted as well as one entry, and the loop below makes sure that an entry
    // is the field's own.
    EXPECT_LE(changes.Size(), 1u);
    for (const rules::FieldRef& ref : changes) EXPECT_EQ(ref.Index(), F::kIndex);
}

TEST(ApplyWrappers, AnOptionWhoseChangeOnlyStoresChangesNothingWithTheValueItHolds) {
    // The fixed seed makes a failing round repeatable.
    testing::Random random(7);
    int optionsSeen = 0;
    for (int round = 0; round < 20; ++round) {
        const std::optional<InstallableOptions> units = testing::RandomUnits(random);
        // Points into the optional above, which lives until the end of the round, so the pointer
        // stays valid for all the fields.
        const InstallableOptions* installed = units.has_value() ? &*units : nullptr;
// The field list is included inside the loop body, and each of its entries expands to this block.
// The condition is settled at compile time for each field, so options with further rules are
// passed over.
#define CORE_DATA_FIELD_WITH_VALUES(name)                                \
    if constexpr (rules::kApplyOnlyStores<field::name>) {                \
        ExpectItsOwnValueChangesNothing<field::name>(random, installed); \
        ++optionsSeen;                                                   \
    }
#define CORE_DATA_FIELD_NO_VALUES(name) CORE_DATA_FIELD_WITH_VALUES(name)
#include "settings/record/core_data_fields.def"
    }
    // Guards against an empty sweep: if no field met the condition, the test would otherwise pass
    // without checking anything.
    EXPECT_GT(optionsSeen, 0);
}

}  // namespace
}  // namespace settings
