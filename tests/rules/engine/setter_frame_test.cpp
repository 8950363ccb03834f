/*
 * Checks the frame that setters share, and the way values reach the record's bytes. The frame puts
 * the field in progress, lets an optional choice replace the value, records and stores the field,
 * runs its rules and then takes its own in-progress entry away. Spy functions passed as the choice
 * or the rules look at the tracker from inside, and a sweep calls every setter to check the same
 * contract from outside. The store tests at the end cover texts, blocks and numbers without a
 * tracker.
 */
#include "rules/engine/setter_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "rules/engine/rule_setters.h"
#include "settings/defaults/default_record.h"
#include "tests/rules/rules_harness.h"

using rules::ChangeTracker;
using rules::FieldRef;
using rules::RunRuleSetter;
using rules::StoreValue;

namespace settings {
namespace {

using testing::Names;
using testing::NamesOf;

// What the rules of a frame see: the in-progress list and the stored value.
struct RulesSeen {
    // Kept as names taken at the time of the call, since the frame removes its entry once the
    // rules return.
    Names inProgress;
    std::int32_t stored;
};

// The spy is passed as a plain function and cannot carry state, so what it sees goes into globals.
// The fixture empties this one before each test.
std::vector<RulesSeen> g_seen;
bool g_reenter = false;

// Rules of Gutter that look at the frame and, once, set their own field back
// by calling the frame again, as a rule that reverts its own option does.
void SpyGutterRules(CoreData& record, std::int32_t, ChangeTracker& tracker) {
    g_seen.push_back({NamesOf(tracker.InProgress(), record), Get<field::Gutter>(record)});
    // The flag is read and cleared before the nested call; otherwise the spy would call itself
    // without end.
    if (std::exchange(g_reenter, false)) RunRuleSetter<field::Gutter>(record, 7, tracker, nullptr, &SpyGutterRules);
}

class SetterFrame : public ::testing::Test {
protected:
    void SetUp() override {
        g_seen.clear();
        // An outer change is already under way, so each test can tell whether the frame removes
        // its own entry or more than that.
        tracker.InProgress().Append(FieldRef::Of<field::PageSize>(record));
    }

    CoreData record = DefaultCoreData();
    rules::ChangedFieldList changes;
    ChangeTracker tracker{changes, nullptr, record};
};

TEST_F(SetterFrame, RulesRunWithTheFieldInProgressAndStoredAndTheEntryGoesAfterwards) {
    RunRuleSetter<field::Gutter>(record, 5, tracker, nullptr, &SpyGutterRules);
    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].inProgress, (Names{"PageSize", "Gutter"}));
    EXPECT_EQ(g_seen[0].stored, 5);
    EXPECT_EQ(NamesOf(tracker.InProgress(), record), Names{"PageSize"});
    EXPECT_EQ(NamesOf(changes, record), Names{"Gutter"});
}

TEST_F(SetterFrame, ASetterReenteredForItsFieldInProgressRunsInFullAndLeavesTheListAsItFoundIt) {
    // Gutter is in progress before the frame starts, so the spy sees it twice in the outer call
    // and three times in the nested one. Each frame removes one entry, which leaves the one placed
    // here.
    tracker.InProgress().Append(FieldRef::Of<field::Gutter>(record));
    g_reenter = true;
    RunRuleSetter<field::Gutter>(record, 5, tracker, nullptr, &SpyGutterRules);

    ASSERT_EQ(g_seen.size(), 2u);
    EXPECT_EQ(g_seen[0].inProgress, (Names{"PageSize", "Gutter", "Gutter"}));
    EXPECT_EQ(g_seen[1].inProgress, (Names{"PageSize", "Gutter", "Gutter", "Gutter"}));
    EXPECT_EQ(g_seen[1].stored, 7);
    // The nested call stored 7 after the outer one stored 5, and the outer frame does not store
    // again after its rules. Both calls recorded the field, hence two entries.
    EXPECT_EQ(Get<field::Gutter>(record), 7);
    EXPECT_EQ(NamesOf(tracker.InProgress(), record), (Names{"PageSize", "Gutter"}));
    EXPECT_EQ(NamesOf(changes, record), (Names{"Gutter", "Gutter"}));
}

// Runs as the choice of a frame and checks the moment it is called: the field is in progress, but
// nothing is recorded and the chosen value is not yet stored. For 3 it returns 5, and the test
// then expects 5 in the record.
std::uint8_t ChooseTray(CoreData& record, std::uint8_t value, ChangeTracker& tracker) {
    EXPECT_TRUE(tracker.IsInProgress<field::PerfectBindTray>());
    EXPECT_TRUE(tracker.Changes().Empty());
    EXPECT_NE(Get<field::PerfectBindTray>(record), value + 2);
    return value + 2;
}

TEST_F(SetterFrame, AChoiceIsMadeInProgressBeforeTheFieldIsRecordedAndStoresWhatItChose) {
    RunRuleSetter<field::PerfectBindTray>(record, 3, tracker, &ChooseTray, nullptr);
    EXPECT_EQ(Get<field::PerfectBindTray>(record), 5);
    EXPECT_EQ(NamesOf(changes, record), Names{"PerfectBindTray"});
    EXPECT_EQ(NamesOf(tracker.InProgress(), record), Names{"PageSize"});
}

TEST_F(SetterFrame, AGeneratedSetterCalledForAFieldInProgressStillRecordsIt) {
    tracker.InProgress().Append(FieldRef::Of<field::Tab1Orientation>(record));
    rules::SetTab1Orientation(record, 1, tracker);
    // The second call writes the value the field already holds and is recorded all the same: a
    // setter skips neither a field in progress nor an equal value.
    rules::SetTab1Orientation(record, 1, tracker);
    EXPECT_EQ(NamesOf(tracker.InProgress(), record), (Names{"PageSize", "Tab1Orientation"}));
    EXPECT_EQ(NamesOf(changes, record), (Names{"Tab1Orientation", "Tab1Orientation"}));
}

TEST_F(SetterFrame, ATrackedWriterRecordsAndStoresWithoutEnteringTheInProgressList) {
    // The in-progress list can only be inspected afterwards here, and it has to hold PageSize
    // alone.
    rules::SetFeedDir(record, 2, tracker);
    EXPECT_EQ(Get<field::FeedDir>(record), 2);
    EXPECT_EQ(NamesOf(changes, record), Names{"FeedDir"});
    EXPECT_EQ(NamesOf(tracker.InProgress(), record), Names{"PageSize"});
}

// Every setter records its field first, stores its value and leaves the
// in-progress list as it found it; one without rules changes nothing else.
TEST(EverySetter, RecordsStoresAndLeavesTheInProgressListAsItFoundIt) {
    std::size_t ruleSetters = 0;
    for (const testing::SetterEntry& setter : testing::AllSetters()) {
        SCOPED_TRACE(std::string(setter.field));
        const FieldInfo& info = testing::FieldNamed(setter.field);
        CoreData record = DefaultCoreData();
        std::string value = "x";
        if (info.IsNumber()) {
            // The value must differ from the default, or the field would be missing from the diff.
            // Numbers go up by one, and an enumeration at its last value wraps: with 4 values and
            // 3 held, next is 4 and 0 is used.
            const std::int64_t next = ReadFieldValue(record, info) + 1;
            const bool wraps = info.values != nullptr && info.values->valueCount > 0 && next >= info.values->valueCount;
            value = "#" + std::to_string(wraps ? 0 : next);
        }
        const testing::Outcome outcome = testing::CallSetter(record, {std::string(setter.field), value}, {"Layout"});
        ASSERT_FALSE(outcome.changed.empty());
        // Only the first entry is fixed, because the rules of a setter may record further fields
        // after it.
        EXPECT_EQ(outcome.changed.front(), setter.field);
        EXPECT_EQ(outcome.inProgressAfter, Names{"Layout"});
        EXPECT_TRUE(std::any_of(outcome.diff.begin(), outcome.diff.end(),
                                [&](const testing::FieldDiff& d) { return d.field == setter.field; }));
        // Setters of the other shapes have no rules to run, so one field may differ and one entry
        // may appear.
        if (setter.shape != testing::SetterShape::Rules) {
            EXPECT_EQ(outcome.diff.size(), 1u);
            EXPECT_EQ(outcome.changed.size(), 1u);
        }
        if (setter.shape != testing::SetterShape::TrackedWriter) ++ruleSetters;
    }
    // The count is exact, so adding or removing a rule setter means changing this number too.
    EXPECT_EQ(ruleSetters, 130u);
}

TEST(StoreValue, TextsAreCutTerminatedAndZeroFilledAndANullOrNearbySourceClears) {
    CoreData record = DefaultCoreData();
    // Points into the record itself, so each check below sees the stored bytes directly. The field
    // has 51 bytes, 50 for characters and one for the terminator.
    char* field = reinterpret_cast<char*>(FieldBytes<field::Tab1FontName>(record).data());
    const std::string sixty(60, 'f');

    StoreValue<field::Tab1FontName>(record, sixty.c_str());
    EXPECT_EQ(std::string(field), std::string(50, 'f'));
    EXPECT_EQ(field[50], '\0');

    StoreValue<field::Tab1FontName>(record, "Arial");
    // The comparison covers the whole field: 5 characters and 46 zeros make 51. Nothing of the
    // fifty letters stored before may remain behind the shorter text.
    EXPECT_EQ(std::string(field, 51), "Arial" + std::string(46, '\0'));

    // A source at the field's own address keeps the text, while one that starts two bytes into the
    // field clears it.
    StoreValue<field::Tab1FontName>(record, field);
    EXPECT_EQ(std::string(field), "Arial");

    StoreValue<field::Tab1FontName>(record, field + 2);
    EXPECT_EQ(std::string(field, 51), std::string(51, '\0'));

    // Tab2FontName begins right after Tab1FontName.
    StoreValue<field::Tab1FontName>(record, "Arial");
    // This source lies 51 bytes after the start of the field, outside it, and still clears it.
    StoreValue<field::Tab1FontName>(record,
                                    reinterpret_cast<const char*>(FieldBytes<field::Tab2FontName>(record).data()));
    EXPECT_EQ(std::string(field, 51), std::string(51, '\0'));

    StoreValue<field::Tab1FontName>(record, "Arial");
    StoreValue<field::Tab1FontName>(record, nullptr);
    EXPECT_EQ(std::string(field, 51), std::string(51, '\0'));
}

TEST(StoreValue, BlocksAreCopiedWholeAndANullSourceClears) {
    CoreData record = DefaultCoreData();
    std::array<std::uint8_t, field::PageSpecificForms::kSize> source;
    // A pattern other than zero, so that copied bytes can be told from cleared ones.
    source.fill(0x5A);
    auto block = FieldBytes<field::PageSpecificForms>(record);

    StoreValue<field::PageSpecificForms>(record, source);
    EXPECT_EQ(std::memcmp(block.data(), source.data(), block.size()), 0);

    // The block is its own source here and must come through unchanged, down to its last byte.
    StoreValue<field::PageSpecificForms>(record, block);
    EXPECT_EQ(block[block.size() - 1], 0x5A);

    StoreValue<field::PageSpecificForms>(record, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data()), block.size()), std::string(block.size(), '\0'));
}

TEST(StoreValue, NumbersAreStoredBigEndianInTheFieldsWidth) {
    CoreData record = DefaultCoreData();
    // In four bytes -2 is FF FF FF FE, highest byte first. The two-byte field takes 0x0102 as 01
    // 02, and 0xFFFFFFFF fills its four bytes without being cut or clamped.
    StoreValue<field::Gutter>(record, -2);
    StoreValue<field::OffsetCopiesCount>(record, 0x0102);
    StoreValue<field::JobForm>(record, 0xFFFFFFFF);
    StoreValue<field::PerfectBindTrimSpine>(record, 0x01020304);
    const auto bytes = [&](const auto span) { return std::vector<std::uint8_t>(span.begin(), span.end()); };
    EXPECT_EQ(bytes(FieldBytes<field::Gutter>(record)), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(bytes(FieldBytes<field::OffsetCopiesCount>(record)), (std::vector<std::uint8_t>{0x01, 0x02}));
    EXPECT_EQ(bytes(FieldBytes<field::JobForm>(record)), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(FieldBytes<field::PerfectBindTrimSpine>(record)), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

TEST(TextSetters, Tab1FontNameKeepsFiftyCharactersOfSixtyAndANullSourceClearsIt) {
    CoreData record = testing::RecordWith({{"Tab1FontName", "Arial"}});
    const testing::Outcome cut = testing::CallSetter(record, {"Tab1FontName", std::string(60, 'g')});
    EXPECT_EQ(cut.diff, (testing::Diff{{"Tab1FontName", "Arial", std::string(50, 'g')}}));
    // Byte 50 is the last of the field and has to stay free for the terminator, which is why 50 of
    // the 60 characters are kept.
    EXPECT_EQ(FieldBytes<field::Tab1FontName>(record)[50], 0);

    // An absent value reaches the setter as a null source. Clearing counts as a change and is
    // recorded.
    const testing::Outcome cleared = testing::CallSetter(record, {"Tab1FontName", std::nullopt});
    EXPECT_EQ(cleared.changed, Names{"Tab1FontName"});
    for (std::uint8_t byte : FieldBytes<field::Tab1FontName>(record)) EXPECT_EQ(byte, 0);
}

TEST(BlockSetters, ANullSourceLeavesTheBlockAllZerosAndStillRecordsIt) {
    for (const char* name : {"ChapterPages", "RelayServerSettings", "PageSpecificTrays", "PageSpecificForms"}) {
        // The block starts with bytes other than zero, so an all-zero result shows that the setter
        // cleared it.
        CoreData record = testing::RecordWith({{name, "\x01\x02\x03"}});
        const testing::Outcome outcome = testing::CallSetter(record, {name, std::nullopt});
        EXPECT_EQ(outcome.changed.front(), name);
        const FieldInfo& info = testing::FieldNamed(name);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.Bytes() + info.offset), info.size),
                  std::string(info.size, '\0'))
            << name;
    }
}

}  // namespace
}  // namespace settings
