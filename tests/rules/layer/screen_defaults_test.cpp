/*
 * Follows the screen defaults of the two resolutions on their way into a record and back into a
 * comparison. DeviceSet and Gathered build the defaults and RecordAt the record. ApplyDefaults
 * asks ScreenDefaultsChangesFor which groups to write and passes them to the two group change
 * functions. The matching tests mostly start from a record filled in this way, then alter single
 * values to see whether the match holds.
 */
#include "rules/layer/screen_defaults.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "rules/layer/change_entry_points.h"
#include "rules/layer/screening_group_changes.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/util/text.h"
#include "tests/rules/rules_harness.h"

using rules::MakeOptionValue;
using rules::PairScreenDefaults;
using rules::RecordMatchesScreenDefaults;
using rules::ScreenDefaultsKnown;

namespace settings {
namespace {

using testing::RecordWith;

namespace angle = values::ScreenAngle;
namespace freq = values::ScreenFreq;
namespace resolution = values::Resolution;

// The indexes are 32 bits wide here while the record keeps bytes, so a test can pass values such
// as 0x103 and see what is left of them.
ScreenDefaultSet DeviceSet(std::int32_t method, std::int32_t frequency, std::int32_t angleIndex, std::int32_t dot,
                           const std::string& toneCurve, bool valid = true) {
    ScreenDefaultSet set;
    set.method = method;
    set.frequency = frequency;
    set.angle = angleIndex;
    set.dot = dot;
    // The copy is bounded by the array of the set, not by the record's smaller field, so a set can
    // hold a name that the record must cut.
    CopyBoundedString(set.toneCurve, toneCurve.c_str(), sizeof set.toneCurve);
    set.valid = valid;
    return set;
}

// The defaults of a device: Dot screening at 600 dpi, Text at 1200 dpi.
ScreenDefaults Gathered(bool valid600 = true, bool valid1200 = true) {
    // The two sets differ in every index and in the name, so a mix-up of the resolutions shows in
    // whichever member a test compares. The last value marks the defaults as gathered.
    return ScreenDefaults{
        DeviceSet(values::Screening::kDot, freq::k150, angle::k30, values::ScreenDot::kLine, "Low", valid600),
        DeviceSet(values::Screening::kText, freq::k200, angle::k15, values::ScreenDot::kEllipse, "High", valid1200),
        true};
}

// Accepts a resolution without defaults too; the tests pass 2 for that.
CoreData RecordAt(std::uint8_t res) {
    CoreData record = RecordWith({});
    Set<field::Resolution>(record, res);
    return record;
}

// What a successful query does to the record.
void ApplyDefaults(CoreData& record, const ScreenDefaults& defaults) {
    // Both changes are worked out before the first is written, so the second can't depend on what
    // the first one did to the record. Either may be empty, and that set of the record is then
    // left alone.
    const rules::ScreenDefaultsChanges changes = rules::ScreenDefaultsChangesFor(defaults, record);
    if (changes.current) rules::ChangeScreeningGroup(record, *changes.current, nullptr, nullptr);
    if (changes.other) rules::ChangeOtherScreeningGroup(record, *changes.other, nullptr, nullptr);
}

TEST(BuiltInScreenDefaults, PhotoRoundAt45DegreesWithEachResolutionsFrequencyAndNothingKnown) {
    const ScreenDefaults defaults = rules::BuiltInScreenDefaults();
    // The set is held by reference, so the defaults have to outlive the loop over these entries.
    struct Expected {
        const ScreenDefaultSet& set;
        std::int32_t frequency;
    };
    for (const Expected& e : {Expected{defaults.dpi600, freq::k100}, Expected{defaults.dpi1200, freq::k120}}) {
        EXPECT_EQ(e.set.method, values::Screening::kPhoto);
        EXPECT_EQ(e.set.frequency, e.frequency);
        EXPECT_EQ(e.set.angle, angle::k45);
        EXPECT_EQ(e.set.dot, values::ScreenDot::kRound);
        EXPECT_STREQ(e.set.toneCurve, "OFF");
        EXPECT_FALSE(e.set.valid);
    }
    // Both conditions for known defaults fail here: nothing was gathered and neither set is valid.
    EXPECT_FALSE(defaults.gathered);
    EXPECT_FALSE(ScreenDefaultsKnown(defaults));
}

TEST(PairScreenDefaults, TheSelectedResolutionsDefaultsBelongToTheCurrentSet) {
    const ScreenDefaults defaults = Gathered();
    const std::optional<rules::ScreenDefaultsPairing> at600 =
        PairScreenDefaults(defaults, RecordAt(resolution::k600dpi));
    // Stops the test before an empty pairing would be dereferenced.
    ASSERT_TRUE(at600);
    // Addresses are compared, not contents: the pairing refers to the sets inside the defaults, so
    // it must not outlive them.
    EXPECT_EQ(&at600->current, &defaults.dpi600);
    EXPECT_EQ(&at600->other, &defaults.dpi1200);
    const std::optional<rules::ScreenDefaultsPairing> at1200 =
        PairScreenDefaults(defaults, RecordAt(resolution::k1200dpi));
    ASSERT_TRUE(at1200);
    EXPECT_EQ(&at1200->current, &defaults.dpi1200);
    EXPECT_EQ(&at1200->other, &defaults.dpi600);
    // Neither set belongs to resolution 2, so there is no pairing at all rather than a guess at
    // one.
    EXPECT_FALSE(PairScreenDefaults(defaults, RecordAt(2)));
}

TEST(ScreenDefaultsChangesFor, WritesOnlyTheValidSetsEachIntoItsResolutionsSet) {
    struct Case {
        std::uint8_t resolution;
        bool valid600;
        bool valid1200;
        std::optional<std::uint8_t> currentFrequency;
        std::optional<std::uint8_t> otherFrequency;
    };
    // At 1200 dpi with only the 600 dpi set valid, the current group stays empty and the other
    // group gets 150, the frequency of the 600 dpi set. Validity goes with the resolution of a
    // set, not with its place in the record.
    const Case cases[] = {
        {resolution::k600dpi, true, true, freq::k150, freq::k200},
        {resolution::k1200dpi, true, true, freq::k200, freq::k150},
        {resolution::k1200dpi, true, false, std::nullopt, freq::k150},
        {resolution::k600dpi, false, true, std::nullopt, freq::k200},
        {resolution::k600dpi, false, false, std::nullopt, std::nullopt},
        {2, true, true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const ScreenDefaults defaults = Gathered(c.valid600, c.valid1200);
        const rules::ScreenDefaultsChanges changes = rules::ScreenDefaultsChangesFor(defaults, RecordAt(c.resolution));
        const std::string what = "resolution " + std::to_string(c.resolution) + " valid " + std::to_string(c.valid600) +
                                 std::to_string(c.valid1200);
        // Presence is asserted first, so the expected frequency is read only where the table has
        // one.
        ASSERT_EQ(changes.current.has_value(), c.currentFrequency.has_value()) << what;
        ASSERT_EQ(changes.other.has_value(), c.otherFrequency.has_value()) << what;
        if (changes.current) {
            EXPECT_EQ(changes.current->frequency.value, *c.currentFrequency) << what;
        }
        if (changes.other) {
            EXPECT_EQ(changes.other->frequency.value, *c.otherFrequency) << what;
        }
    }
}

TEST(ScreeningGroupOf, FillsEveryMemberWithTheIndexesLowByteAndTheSetsOwnName) {
    // Each index is cut to its low byte: 0x103 becomes 0x03, 0x214 becomes 0x14 and 0x10A becomes
    // 0x0A, while 0x7 already fits.
    const ScreenDefaultSet set = DeviceSet(0x103, 0x214, 0x7, 0x10A, "Name");
    const rules::ScreeningGroupValue value = rules::ScreeningGroupOf(set);
    EXPECT_EQ(value.method.value, 0x03);
    EXPECT_EQ(value.frequency.value, 0x14);
    EXPECT_EQ(value.angle.value, 0x07);
    EXPECT_EQ(value.dot.value, 0x0A);
    // This compares pointers: the group value points at the name inside the set instead of holding
    // a copy, so the set has to live as long as the value is used.
    EXPECT_EQ(value.toneCurve.value, set.toneCurve);
    // A group change skips unset members, so one left unset here would keep its old value in the
    // record.
    for (const bool unset :
         {value.method.unset, value.frequency.unset, value.angle.unset, value.dot.unset, value.toneCurve.unset})
        EXPECT_FALSE(unset);
}

TEST(ScreenDefaultsKnown, NeedsASuccessfulQueryThatReportedASet) {
    // One valid set is enough, whichever resolution it belongs to.
    EXPECT_TRUE(ScreenDefaultsKnown(Gathered(true, false)));
    EXPECT_TRUE(ScreenDefaultsKnown(Gathered(false, true)));
    EXPECT_FALSE(ScreenDefaultsKnown(Gathered(false, false)));
    // Both sets are valid in this copy, so the cleared flag alone makes the defaults unknown.
    ScreenDefaults notGathered = Gathered();
    notGathered.gathered = false;
    EXPECT_FALSE(ScreenDefaultsKnown(notGathered));
}

TEST(RecordMatchesScreenDefaults, MatchesAfterTheDefaultsWereWrittenUntilASetDiffers) {
    // Running both resolutions puts each default set once into the current and once into the other
    // place.
    for (const std::uint8_t res : {resolution::k600dpi, resolution::k1200dpi}) {
        const ScreenDefaults defaults = Gathered();
        CoreData record = RecordAt(res);
        // The untouched record has to differ, or the match after ApplyDefaults would prove
        // nothing.
        EXPECT_FALSE(RecordMatchesScreenDefaults(record, defaults)) << int(res);
        ApplyDefaults(record, defaults);
        EXPECT_TRUE(RecordMatchesScreenDefaults(record, defaults)) << int(res);

        // Kept so that the value can be put back: the match depends on the present values alone,
        // and restoring the dot restores it.
        const std::uint8_t dot = Get<field::ScreenDot>(record);
        rules::ChangeScreenDot(record, MakeOptionValue<std::uint8_t>(values::ScreenDot::kDiamond), nullptr, nullptr);
        EXPECT_FALSE(RecordMatchesScreenDefaults(record, defaults)) << int(res);
        rules::ChangeScreenDot(record, MakeOptionValue(dot), nullptr, nullptr);
        EXPECT_TRUE(RecordMatchesScreenDefaults(record, defaults)) << int(res);

        // The dot above belongs to the current set and this name to the other, so together they
        // show that both sets are compared.
        rules::ChangeOtherToneCurve(record, MakeOptionValue<const char*>("Other"), nullptr, nullptr);
        EXPECT_FALSE(RecordMatchesScreenDefaults(record, defaults)) << int(res);
    }
}

TEST(RecordMatchesScreenDefaults, AnInvalidSetAndAnUnknownResolutionConstrainNothing) {
    const ScreenDefaults only600 = Gathered(true, false);
    CoreData record = RecordAt(resolution::k600dpi);
    ApplyDefaults(record, only600);
    EXPECT_TRUE(RecordMatchesScreenDefaults(record, only600));
    // At 600 dpi the other set belongs to 1200 dpi, whose defaults are invalid here, so any value
    // in it is accepted.
    rules::ChangeOtherScreening(record, MakeOptionValue<std::uint8_t>(values::Screening::kTextPhoto), nullptr, nullptr);
    EXPECT_TRUE(RecordMatchesScreenDefaults(record, only600));
    // The same method in the current set does count, because the valid 600 dpi set asks for Dot.
    rules::ChangeScreening(record, MakeOptionValue<std::uint8_t>(values::Screening::kTextPhoto), nullptr, nullptr);
    EXPECT_FALSE(RecordMatchesScreenDefaults(record, only600));

    // Without a pairing there is nothing to compare, so even a record that never received the
    // defaults matches.
    EXPECT_TRUE(RecordMatchesScreenDefaults(RecordAt(2), Gathered()));
}

TEST(RecordMatchesScreenDefaults, ToneCurveNamesCompareWithinTheRecordsField) {
    struct Case {
        std::size_t length;
        bool matches;
    };
    // A name of the field's size or more is stored cut and cannot match.
    for (const Case c : {Case{252, true}, Case{253, false}, Case{511, false}, Case{1, true}}) {
        // Only the 600 dpi set is valid, which leaves the name in the current set to decide. 252
        // characters and the terminator fill the field exactly; 253 characters lose one and no
        // longer equal the default.
        ScreenDefaults defaults = Gathered(true, false);
        CopyBoundedString(defaults.dpi600.toneCurve, std::string(c.length, 't').c_str(),
                          sizeof defaults.dpi600.toneCurve);
        CoreData record = RecordAt(resolution::k600dpi);
        ApplyDefaults(record, defaults);
        EXPECT_EQ(RecordMatchesScreenDefaults(record, defaults), c.matches) << c.length;
    }
}

TEST(RecordMatchesScreenDefaults, AToneCurveFieldWithoutAnEndNeverMatches) {
    ScreenDefaults defaults = Gathered(true, false);
    CoreData record = RecordAt(resolution::k600dpi);
    // Writing the defaults first makes the other members agree, so the result hangs on the tone
    // curve alone.
    ApplyDefaults(record, defaults);
    // The bytes are written directly because a normal change would end the text. Both sides then
    // hold the same bytes over the whole field, and only the missing terminator keeps them from
    // matching.
    std::memset(FieldBytes<field::ToneCurve>(record).data(), 't', field::ToneCurve::kSize);
    std::memset(defaults.dpi600.toneCurve, 't', field::ToneCurve::kSize);
    EXPECT_FALSE(RecordMatchesScreenDefaults(record, defaults));
}

}  // namespace
}  // namespace settings
