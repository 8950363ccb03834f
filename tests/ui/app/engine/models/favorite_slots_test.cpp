/*
 * Checks how favorites are kept in the numbered slots of a store: the key names, the number of
 * slots, the name checksum in a record's header, and saving, listing and loading. The slot tests
 * use two stores, one on a test printer and one in memory, through StoreFavoriteSlot,
 * LoadFavoriteSlot and ReadFavoriteSlots. Those calls number slots from 1 while the keys count
 * from 0, so slot 5 lies under the keys with index 4. Several tests save a good slot first and
 * then replace or erase single values by key, to see what loading makes of them.
 */
#include "ui/app/engine/models/favorite_slots.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "rules/layer/record_comparison.h"
#include "settings/defaults/default_record.h"
#include "settings/platform/printer_handle.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/enum_values.h"
#include "settings/schema/schema_description.h"
#include "settings/util/base64.h"
#include "tests/settings/schema/schema_test_support.h"
#include "tests/winapi/store_test_root.h"
#include "ui/app/engine/models/printer_favorite_store.h"

namespace {

namespace field = settings::field;
namespace values = settings::values;
using kestrum::FavoriteKey;
using kestrum::FavoriteKeyKind;
using settings::CoreData;
using summary::DevModeSummary;

// A store held in memory, as the user's configuration keeps it: the time as
// a decimal text.
class MemoryStore final : public kestrum::FavoriteStore {
public:
    kestrum::FavoriteSource Source() const override { return kestrum::kFavoriteSourceUser; }
    bool Has(const std::u16string& name) override { return values_.contains(name); }
    // Leaves `text` as it was when the value is missing. Has() is asked first because operator[]
    // would create an empty entry, which a later Has() would then find.
    bool ReadText(const std::u16string& name, std::string& text) override {
        if (!Has(name)) return false;
        text = values_[name];
        return true;
    }
    bool ReadTime(const std::u16string& name, std::int64_t& time) override {
        if (!Has(name)) return false;
        // std::stoll throws on text that does not start with a number, so a test that puts a time
        // into values_ by hand has to write it as decimal text.
        time = std::stoll(values_[name]);
        return true;
    }
    bool WriteText(const std::u16string& name, const std::string& text) override {
        // Just the one key in `refused` fails, which lets a test break off a save partway.
        // WriteTime() comes through here as well, so a time can be refused too.
        if (name == refused) return false;
        values_[name] = text;
        return true;
    }
    bool WriteTime(const std::u16string& name, std::int64_t time) override {
        return WriteText(name, std::to_string(time));
    }
    // The span points at a static array, so it stays valid after the call, whatever happens to the
    // store.
    std::span<const FavoriteKeyKind> WriteOrder() const override { return kOrder; }
    bool Flush() override {
        ++flushes;
        return true;
    }

    std::map<std::u16string, std::string> values_;
    std::u16string refused;
    // A completed save adds one; a save that was refused a value adds none.
    int flushes = 0;

private:
    // The test of a refused value relies on this order: with the description refused, the record
    // is already written and the summary is not.
    static constexpr std::array<FavoriteKeyKind, 5> kOrder = {FavoriteKeyKind::kRecord, FavoriteKeyKind::kDescription,
                                                              FavoriteKeyKind::kSummary, FavoriteKeyKind::kName,
                                                              FavoriteKeyKind::kTime};
};

// Orientation and zoom are set by hand, so that a record read back can be told from one that fell
// back to the defaults. The neutral header is part of the sample, because a loaded record is
// expected to equal a fresh one.
CoreData SampleRecord() {
    CoreData record = settings::DefaultCoreData();
    settings::Set<field::Orientation>(record, values::Orientation::kLand);
    settings::Set<field::Zoom>(record, 250);
    kestrum::SetNeutralFavoriteHeader(record);
    return record;
}

// Builds the same block on each call, so a test can save one and compare what it loads with
// another.
DevModeSummary SampleSummary() {
    DevModeSummary summary;
    summary::InitDevModeSummary(summary);
    summary.SetPaperCode(9);
    return summary;
}

// The count key takes no index: the 7 passed with it does not appear. The other keys end with the
// index in plain decimal, up to the largest 32-bit value. A kind outside the named ones, on either
// side, gives an empty key.
TEST(FavoriteKey, NamesTheGroupTheWordAndTheIndex) {
    const struct {
        FavoriteKeyKind kind;
        std::uint32_t index;
        std::u16string key;
    } cases[] = {
        {FavoriteKeyKind::kCount, 7, u"FavoriteSettings/Count"},
        {FavoriteKeyKind::kRecord, 0, u"FavoriteSettings/CData0"},
        {FavoriteKeyKind::kSummary, 12, u"FavoriteSettings/PData12"},
        {FavoriteKeyKind::kDescription, 3, u"FavoriteSettings/Desc3"},
        {FavoriteKeyKind::kName, 29, u"FavoriteSettings/Name29"},
        {FavoriteKeyKind::kTime, 4294967295u, u"FavoriteSettings/Time4294967295"},
        {static_cast<FavoriteKeyKind>(6), 1, u""},
        {static_cast<FavoriteKeyKind>(-1), 1, u""},
    };
    for (const auto& c : cases) EXPECT_EQ(FavoriteKey(c.kind, c.index), c.key);
}

// The stored count is held between 30 and 255: 12 gives 30, 40 stays 40 and 256 gives 255, and
// with nothing stored the answer is 30. The limit has to be applied to the signed number: -40
// turned into an unsigned 32-bit value first would be 4294967256 and come out as 255 instead of
// 30.
TEST(FavoriteSlotCount, IsAtLeastThirtyAndAtMostWhatAHeaderByteNames) {
    const struct {
        std::optional<std::int64_t> stored;
        std::uint32_t slots;
    } cases[] = {{std::nullopt, 30}, {12, 30},   {0, 30},    {-40, 30},       {30, 30},
                 {40, 40},           {255, 255}, {256, 255}, {INT64_MAX, 255}};
    for (const auto& c : cases) EXPECT_EQ(kestrum::FavoriteSlotCount(c.stored), c.slots);
}

// The CRC-32 with its register started at 0, bit by bit.
std::uint32_t ReferenceChecksum(std::string_view bytes) {
    // The common CRC-32 starts with all bits set. From 0 the same text gives another result, so a
    // stock routine with its default start cannot replace this loop.
    std::uint32_t reg = 0;
    for (const char c : bytes) {
        // char may be signed. Without the cast, bytes such as 0xC3 in the accented name would be
        // sign-extended and change the upper 24 bits of the register too.
        reg ^= static_cast<std::uint8_t>(c);
        // The lowest bit leaves first: each step shifts right by one and applies the polynomial
        // only if a 1 was pushed out.
        for (int bit = 0; bit < 8; ++bit) reg = (reg >> 1) ^ ((reg & 1) != 0 ? 0xEDB88320u : 0u);
    }
    return ~reg;
}

TEST(FavoriteNameChecksum, IsTheCrcFromARegisterOfZero) {
    // With no bytes the register stays 0, and the final inversion turns that into 0xFFFFFFFF.
    EXPECT_EQ(kestrum::FavoriteNameChecksum(""), 0xFFFFFFFFu);
    for (const char* name : {"a", "Untitled 1", "Brochure \xC3\xA9t\xC3\xA9", "123456789"})
        EXPECT_EQ(kestrum::FavoriteNameChecksum(name), ReferenceChecksum(name)) << name;
    EXPECT_NE(kestrum::FavoriteNameChecksum("Untitled 1"), kestrum::FavoriteNameChecksum("Untitled 2"));
}

// The header holds a slot number and the checksum of the slot's name, and a record names a
// favorite only while both agree. After a rename to "Brochure 2" the index 7 still fits but the
// checksum no longer does.
TEST(FavoriteHeader, NamesTheSelectedSlotAndItsNameOrNothing) {
    CoreData record = settings::DefaultCoreData();
    kestrum::SetFavoriteHeader(record, 7, "Brochure");
    EXPECT_EQ(record.FavoriteIndex(), 7);
    EXPECT_EQ(record.FavoriteCheck(), kestrum::FavoriteNameChecksum("Brochure"));
    // Looks at the raw byte and not through the accessor, which pins the place and byte order of
    // the check value in the record.
    EXPECT_EQ(record.Bytes()[5], static_cast<std::uint8_t>(record.FavoriteCheck())) << "little-endian";
    EXPECT_TRUE(kestrum::HeaderNamesFavorite(record, 7, "Brochure"));
    EXPECT_FALSE(kestrum::HeaderNamesFavorite(record, 7, "Brochure 2")) << "renamed since";
    EXPECT_FALSE(kestrum::HeaderNamesFavorite(record, 6, "Brochure"));

    // Index 0 stands for no favorite: the name passed is ignored and the check becomes the
    // checksum of an empty name. The last line asks for index 0 with exactly that name, so both
    // parts would match; the answer is still no, which means index 0 has to be ruled out by
    // itself.
    kestrum::SetFavoriteHeader(record, 0, "Default Settings");
    EXPECT_EQ(record.FavoriteIndex(), 0);
    EXPECT_EQ(record.FavoriteCheck(), 0xFFFFFFFFu);
    EXPECT_FALSE(kestrum::HeaderNamesFavorite(record, 0, ""));
}

class FavoriteSlots : public testing::Test {
protected:
    void SetUp() override {
        testing_support::AddTestPrinter(u"Office");
        printer.Open(u"Office", settings::kPrinterFullAccess);
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with a
        // printer that did not open.
        ASSERT_TRUE(printer.IsUsable());
    }

    // Declared first, so it is destroyed last, after the printer handle and both stores.
    testing_support::TemporaryMachineRoot root;
    settings::PrinterHandle printer;
    kestrum::PrinterFavoriteStore shared{printer};
    MemoryStore mine;
};

// Slot 2 goes into the shared store and slot 3 into the user's, and one listing shows both. Slot n
// is found at index n - 1. A slot that neither store holds has no item and is named with the given
// word and its number, such as "Untitled 1".
TEST_F(FavoriteSlots, ASavedFavoriteIsListedAndLoadedBack) {
    ASSERT_TRUE(kestrum::StoreFavoriteSlot(shared, 2, "Brochure", SampleRecord(), SampleSummary(), 1700000000));
    ASSERT_TRUE(kestrum::StoreFavoriteSlot(mine, 3, "Draft", SampleRecord(), SampleSummary(), 0));
    EXPECT_EQ(mine.flushes, 1);

    const auto slots = kestrum::ReadFavoriteSlots(&mine, &shared, 30, "Untitled");
    ASSERT_EQ(slots.size(), 30u);
    EXPECT_EQ(slots[0].name, "Untitled 1");
    EXPECT_FALSE(slots[0].item.has_value());
    ASSERT_TRUE(slots[1].item.has_value());
    EXPECT_EQ(slots[1].name, "Brochure");
    EXPECT_EQ(slots[1].item->source, kestrum::kFavoriteSourceAllUsers);
    EXPECT_EQ(slots[1].item->time, 1700000000);
    EXPECT_EQ(slots[1].item->summary, SampleSummary());
    EXPECT_TRUE(rules::EquivalentCoreData(slots[1].item->record, SampleRecord(), settings::InstallableOptions()));
    EXPECT_EQ(slots[1].item->record, SampleRecord());
    ASSERT_TRUE(slots[2].item.has_value());
    EXPECT_EQ(slots[2].item->source, kestrum::kFavoriteSourceUser);
    EXPECT_EQ(slots[2].item->time, 1) << "a time of 0 reads as 1";
    EXPECT_EQ(slots[29].name, "Untitled 30");
}

// Each round saves slot 1 in both stores again, over the values of the round before. The larger
// time wins whichever store has it; at 150 against 150 the user's own slot is taken.
TEST_F(FavoriteSlots, ASlotInBothStoresComesFromTheOneWrittenLater) {
    const struct {
        std::int64_t mineTime;
        std::int64_t sharedTime;
        const char* name;
        kestrum::FavoriteSource source;
    } cases[] = {
        {100, 200, "Shared", kestrum::kFavoriteSourceAllUsers},
        {200, 100, "Mine", kestrum::kFavoriteSourceUser},
        {150, 150, "Mine", kestrum::kFavoriteSourceUser},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(mine, 1, "Mine", SampleRecord(), SampleSummary(), c.mineTime));
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(shared, 1, "Shared", SampleRecord(), SampleSummary(), c.sharedTime));
        const auto slots = kestrum::ReadFavoriteSlots(&mine, &shared, 30, "Untitled");
        ASSERT_TRUE(slots[0].item.has_value());
        EXPECT_EQ(slots[0].name, c.name);
        EXPECT_EQ(slots[0].item->source, c.source);
    }
    // Without a store the list still has the 31 slots asked for, so a caller can index it the same
    // way.
    const auto withoutStores = kestrum::ReadFavoriteSlots(nullptr, nullptr, 31, "Untitled");
    ASSERT_EQ(withoutStores.size(), 31u);
    EXPECT_FALSE(withoutStores[0].item.has_value());
}

// A slot is loaded as a whole or not at all: one missing or unusable value among these is enough
// to make it empty. An empty description belongs here, while a description that is present but
// cannot be decoded still lets the slot load, as the next test shows.
TEST_F(FavoriteSlots, ADamagedOrIncompleteSlotIsEmpty) {
    // Correct Base64 of only the first 157 bytes, so decoding works and the length is what has to
    // be turned down.
    const std::string shortSummary = settings::Base64Encode(SampleSummary().Bytes(), 157);
    const struct {
        const char* what;
        FavoriteKeyKind kind;
        std::string value;  // "-" removes the value
    } cases[] = {
        {"summary of 157 bytes", FavoriteKeyKind::kSummary, shortSummary},
        {"summary not Base64", FavoriteKeyKind::kSummary, "QUJDR"},
        {"empty description", FavoriteKeyKind::kDescription, ""},
        {"empty record", FavoriteKeyKind::kRecord, ""},
        {"record not Base64", FavoriteKeyKind::kRecord, "QUJDR"},
        {"no name", FavoriteKeyKind::kName, "-"},
        {"no time", FavoriteKeyKind::kTime, "-"},
    };
    for (const auto& c : cases) {
        // Each case starts from a complete slot in an emptied store, so the one value changed
        // below is the only cause for the slot to read as empty.
        mine.values_.clear();
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(mine, 5, "Kept", SampleRecord(), SampleSummary(), 9));
        if (c.value == "-") mine.values_.erase(FavoriteKey(c.kind, 4));
        else mine.values_[FavoriteKey(c.kind, 4)] = c.value;
        EXPECT_FALSE(kestrum::LoadFavoriteSlot(mine, 5).has_value()) << c.what;
    }
    // Slot numbers start at 1, so there is no key index that 0 could stand for.
    EXPECT_FALSE(kestrum::LoadFavoriteSlot(mine, 0).has_value());
}

// A slot whose description cannot be read counts as the oldest: the other
// store's slot of the same number is listed instead.
TEST_F(FavoriteSlots, ASlotWhoseDescriptionCannotBeDecodedCountsAsTimeOne) {
    // Encoded below as proper Base64, so that decoding succeeds and only reading the result as a
    // description fails.
    const std::string notADescription = "garbage text";
    const struct {
        const char* what;
        std::string description;
    } cases[] = {
        {"not Base64", "@@@@"},
        {"Base64 of no description", settings::Base64Encode(notADescription.data(), notADescription.size())},
    };
    for (const auto& c : cases) {
        // The user's slot gets the later time, 500 against 100. It would win if its stored time
        // still counted, so "Good" in the listing shows that the time was replaced by 1.
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(mine, 1, "Broken", SampleRecord(), SampleSummary(), 500));
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(shared, 1, "Good", SampleRecord(), SampleSummary(), 100));
        mine.values_[FavoriteKey(FavoriteKeyKind::kDescription, 0)] = c.description;

        const auto loaded = kestrum::LoadFavoriteSlot(mine, 1);
        ASSERT_TRUE(loaded.has_value()) << c.what;
        EXPECT_EQ(loaded->time, 1) << c.what;
        // The stored record has its own orientation and zoom, so equality with the defaults shows
        // that none of it is used without a readable description.
        EXPECT_EQ(loaded->record, settings::DefaultCoreData()) << c.what;
        const auto slots = kestrum::ReadFavoriteSlots(&mine, &shared, 30, "Untitled");
        ASSERT_TRUE(slots[0].item.has_value()) << c.what;
        EXPECT_EQ(slots[0].name, "Good") << c.what;
        EXPECT_EQ(slots[0].item->source, kestrum::kFavoriteSourceAllUsers) << c.what;
    }
}

// The save stops at the first refused value and does not take back what it has written: the record
// stays behind, the summary is missing and Flush() is not called. What is left loads as an empty
// slot.
TEST_F(FavoriteSlots, AStoreThatRefusesAValueStopsTheWrite) {
    mine.refused = FavoriteKey(FavoriteKeyKind::kDescription, 0);
    EXPECT_FALSE(kestrum::StoreFavoriteSlot(mine, 1, "Half", SampleRecord(), SampleSummary(), 9));
    EXPECT_TRUE(mine.values_.contains(FavoriteKey(FavoriteKeyKind::kRecord, 0)));
    EXPECT_FALSE(mine.values_.contains(FavoriteKey(FavoriteKeyKind::kSummary, 0)));
    EXPECT_EQ(mine.flushes, 0);
    EXPECT_FALSE(kestrum::LoadFavoriteSlot(mine, 1).has_value());
    EXPECT_FALSE(kestrum::StoreFavoriteSlot(mine, 0, "None", SampleRecord(), SampleSummary(), 9));
}

// Another schema's record is migrated field by field; a record that claims
// this schema is validated all the same, since anyone may write the store.
TEST_F(FavoriteSlots, ALoadedRecordIsMigratedAndValidated) {
    using settings::testing::OldSchema;
    // A layout with just two fields. Zoom 300 must arrive unchanged, and orientation 1 picks the
    // second of its two words, land.
    const OldSchema old = OldSchema(0x12345678)
                              .Field("zoom:2:1:@:0:R:1", settings::testing::BigEndian16(300))
                              .Field("orientation:1:1:@:0:S:port:land", {1});
    // Only the zoom is out of range. It must come back as the default while the orientation stays
    // landscape, so one bad field does not reset the whole record.
    CoreData forged = SampleRecord();
    settings::Set<field::Zoom>(forged, 5000);
    const struct {
        const char* what;
        std::string record;
        std::string description;
        std::uint16_t zoom;
    } cases[] = {
        {"other schema", settings::Base64Encode(old.Bytes().data(), old.Bytes().size()), old.Description(), 300},
        {"out of range", settings::Base64Encode(forged.Bytes(), settings::kCoreDataSize), settings::SchemaDescription(),
         settings::Get<field::Zoom>(settings::DefaultCoreData())},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(kestrum::StoreFavoriteSlot(shared, 1, "Old", SampleRecord(), SampleSummary(), 5));
        // Record and description are replaced as a pair, because the description tells how the
        // bytes of the record are laid out; the other values of the slot stay as saved.
        ASSERT_TRUE(shared.WriteText(FavoriteKey(FavoriteKeyKind::kRecord, 0), c.record));
        ASSERT_TRUE(shared.WriteText(FavoriteKey(FavoriteKeyKind::kDescription, 0), c.description));
        const auto loaded = kestrum::LoadFavoriteSlot(shared, 1);
        ASSERT_TRUE(loaded.has_value()) << c.what;
        EXPECT_EQ(settings::Get<field::Zoom>(loaded->record), c.zoom) << c.what;
        EXPECT_EQ(settings::Get<field::Orientation>(loaded->record), values::Orientation::kLand) << c.what;
    }
}

}  // namespace
