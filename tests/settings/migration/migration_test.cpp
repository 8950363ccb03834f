/*
 * Checks that migration carries an old settings record into the current layout field by field, and
 * that whatever cannot be carried keeps the target's value. An OldSchema supplies old bytes
 * together with the encoded description of them, Migrate passes both to MigrateCoreData, and the
 * outcome is compared with an expected record made by editing a second PreparedRecord. Because
 * FirstDifference compares the two records as a whole, a stray write to an unrelated field fails a
 * test too. MigrateCoreData returns false for the current schema's description and true for the
 * others used here, even when it gives up, so its result is no sign of success.
 */
#include "settings/migration/migration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/lists/pages/page_exception.h"
#include "settings/lists/pages/page_exception_bytes.h"
#include "settings/record/enum_tables.h"
#include "settings/record/enum_values.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_signature.h"
#include "settings/util/base64.h"
#include "tests/settings/record/record_test_support.h"
#include "tests/settings/schema/schema_test_support.h"

namespace settings {
namespace {

using testing::BigEndian16;
using testing::BigEndian32;
using testing::FieldNamed;
using testing::FirstDifference;
using testing::OldSchema;
using testing::TextBytes;

constexpr std::uint32_t kOldSignature = 0x12345678;

// The record a caller hands in: the default record under a stale signature,
// with favourite bytes and a few texts and blocks of its own, so that both a
// write and a field left alone show.
CoreData PreparedRecord() {
    CoreData record = DefaultCoreData();
    record.SetSchemaSignature(0xDEADBEEF);
    record.SetFavoriteIndex(7);
    record.SetFavoriteCheck(0x01020304);
    testing::StoreText(record, "PageSizeName", "prepared");
    testing::StoreText(record, "WaitModeSecurePrintId", "prep");
    testing::SetBytes(record, "ChapterPages", {9, 9, 9, 9});
    return record;
}

// Takes the record by value, so the caller's copy keeps its stale signature. Expected records pass
// through here because migration stamps the target with the current signature even when a
// malformed description keeps it from converting any field.
CoreData WithCurrentSignature(CoreData record) {
    record.SetSchemaSignature(SchemaSignature());
    return record;
}

bool Migrate(CoreData& record, const OldSchema& old) {
    return MigrateCoreData(record, old.Bytes().data(), old.Bytes().size(), old.Description());
}

TEST(MigrateCoreData, RecordOfTheCurrentSchemaComesOverUnchanged) {
    const CoreData old = testing::BusyRecord(1);
    CoreData record = PreparedRecord();
    EXPECT_FALSE(MigrateCoreData(record, old.Bytes(), kCoreDataSize, SchemaDescription()));

    // The target keeps its own header apart from the new signature and takes the fields from the
    // old record. The expected record is therefore the old one with the prepared header copied
    // over its start.
    CoreData expected = old;
    std::memcpy(expected.Bytes(), WithCurrentSignature(PreparedRecord()).Bytes(), kCoreDataHeaderSize);
    EXPECT_EQ(FirstDifference(record, expected), "");

    // Source and target may be the same buffer; the fields then stay as they are and the signature
    // is already the current one.
    CoreData inPlace = WithCurrentSignature(old);
    EXPECT_FALSE(MigrateCoreData(inPlace, inPlace.Bytes(), kCoreDataSize, SchemaDescription()));
    EXPECT_EQ(FirstDifference(inPlace, WithCurrentSignature(old)), "");
}

TEST(MigrateCoreData, GivesUpWithoutTouchingAFieldWhenTheDescriptionOrBytesDoNotFit) {
    // OldSchema replaces the @ with the field's offset, here 9. The record size in the text is
    // then 11, the 9 bytes in front of the field plus its own 2.
    const OldSchema old = OldSchema(kOldSignature).Field("zoom:2:1:@:0:R:1", BigEndian16(250));
    const std::string text = old.Text();  // "1 12345678 11 zoom:2:1:9:0:R:1 "
    const std::uint64_t length = old.Bytes().size();
    // Replaces the first match only, so "1 " hits the format number at the start of the text and
    // not the end of a later token.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string changed = text;
        changed.replace(changed.find(from), from.size(), to);
        return Base64EncodeString(changed);
    };
    const struct {
        const char* what;
        bool hasBytes;
        std::uint64_t length;
        std::string description;
        bool signatureWritten;
    } cases[] = {
        {"no old bytes", false, length, old.Description(), false},
        {"old length 0", true, 0, old.Description(), false},
        {"no description", true, length, "", false},
        {"description of a zero byte only", true, length, Base64Encode("", 1), false},
        {"format 01", true, length, replaced("1 ", "01 "), true},
        {"three tokens", true, length, Base64EncodeString("1 12345678 11 "), true},
        {"record size one beyond the bytes", true, length, replaced(" 11 ", " 12 "), true},
        {"record size not a number", true, length, replaced(" 11 ", " x "), true},
        {"empty token", true, length, Base64EncodeString(text + " orientation:1:1:9:0:S "), true},
        {"descriptor that does not parse", true, length, Base64EncodeString(text + "orientation:1:1:9:0:R "), true},
    };
    for (const auto& c : cases) {
        CoreData record = PreparedRecord();
        const std::uint8_t* bytes = c.hasBytes ? old.Bytes().data() : nullptr;
        EXPECT_TRUE(MigrateCoreData(record, bytes, c.length, c.description)) << c.what;
        // Absent bytes, a zero length or an empty description stop the migration before the
        // signature is written; a description that has text but is malformed stops it afterwards.
        // In the last two rows a valid zoom descriptor precedes the bad token, yet Zoom must stay
        // as prepared, so the whole description has to be checked before the first field is
        // written.
        const CoreData expected = c.signatureWritten ? WithCurrentSignature(PreparedRecord()) : PreparedRecord();
        EXPECT_EQ(FirstDifference(record, expected), "") << c.what;
    }

    // The unaltered description over the same bytes does convert, so each refusal above comes from
    // the one thing its row changed.
    CoreData record = PreparedRecord();
    EXPECT_TRUE(Migrate(record, old));
    EXPECT_EQ(Get<field::Zoom>(record), 250);
}

// One old descriptor and its bytes per case; the named field either takes
// the expected bits or keeps the prepared value, and no other field changes.
TEST(MigrateCoreData, ConvertsEachNumberAndEnumerationByItsOwnRule) {
    // The number of names in the current list, from which the expected values of unknown names are
    // worked out below.
    const std::uint32_t screening = values::Screening::kCount;
    // None of these ten names is in the current table, so the value keeps its distance from the
    // end of the list: 7 lies 3 before the end of ten and becomes the count minus 3. For 3 the
    // distance is 7, and the mask in that row gives the result as it wraps in a one-byte field.
    const char* tenNames = "screening:1:1:@:0:S:x0:x1:x2:x3:x4:x5:x6:x7:x8:x9";
    const struct {
        // A token holds the name, element size, element count, offset, signed flag and a kind
        // letter, followed by the scale for R or the value names for S.
        const char* token;
        std::vector<std::uint8_t> bytes;
        const char* field;
        // No value means that the field must keep what PreparedRecord gave it.
        std::optional<std::uint32_t> expected;
    } cases[] = {
        // Enumerations go by value name, wherever the name stood.
        {"orientation:1:1:@:0:S:land:port", {0}, "Orientation", values::Orientation::kLand},
        {"orientation:1:1:@:0:S:port:seascape:land", {2}, "Orientation", values::Orientation::kLand},
        {"orientation:1:3:@:0:S:land:port", {0, 9, 9}, "Orientation", values::Orientation::kLand},
        {"pagesize:1:1:@:0:S:a4:tna4tab", {1}, "PageSize", values::PageSize::kTNA4Tab1},
        // Beyond the names, or a name the table lacks: the same distance
        // from the end of the list, in the field's width.
        {"pagesize:1:1:@:0:S:a3:a4", {2}, "PageSize", values::PageSize::kCount},
        {tenNames, {7}, "Screening", 7 - 10 + screening},
        {tenNames, {3}, "Screening", (3 - 10 + screening) & 0xFF},
        {"orientation:1:1:@:0:A", {0}, "Orientation", values::Orientation::kCount},
        {"frontcovermediatype:1:1:@:0:S", {7}, "FrontCoverMediaType", 7},
        {"jobform:4:1:@:0:S", BigEndian32(0x01020304), "JobForm", 0x01020304},
        {"jobform:4:1:@:0:S:a:b", BigEndian32(0), "JobForm", 0xFFFFFFFE},
        {"orientation:1:1:@:1:S:port:land", {1}, "Orientation", std::nullopt},
        {"orientation:2:1:@:0:S:port:land", {0, 1}, "Orientation", std::nullopt},
        {"Orientation:1:1:@:0:S:port:land", {1}, "Orientation", std::nullopt},
        // Scaled numbers are rescaled; halves round away from zero.
        {"custompagesizewidth:4:1:@:0:R:1000", BigEndian32(2100), "CustomPageSizeWidth", 21000},
        {"custompagesizewidth:4:1:@:0:R:100000", BigEndian32(15), "CustomPageSizeWidth", 2},
        {"custompagesizewidth:4:1:@:0:R:100000", BigEndian32(14), "CustomPageSizeWidth", 1},
        {"gutter:4:1:@:1:R:100000", BigEndian32(static_cast<std::uint32_t>(-15)), "Gutter",
         static_cast<std::uint32_t>(-2)},
        {"gutter:4:1:@:1:R:10000", BigEndian32(0x80000000), "Gutter", 0x80000000},
        {"gutter:4:1:@:0:R:10000", BigEndian32(0x80000000), "Gutter", std::nullopt},
        {"zoom:2:1:@:0:S", BigEndian16(150), "Zoom", 150},
        {"zoom:4:1:@:0:R:1", BigEndian32(150), "Zoom", std::nullopt},
        {"zoom:2:1:@:1:R:1", BigEndian16(120), "Zoom", 120},
        {"zoom:2:1:@:1:R:1", BigEndian16(0xFFFF), "Zoom", std::nullopt},
        // A value the field cannot hold after rescaling is not carried over.
        {"tab1fontsize:2:1:@:0:R:1", BigEndian16(6553), "Tab1FontSize", 65530},
        {"tab1fontsize:2:1:@:0:R:1", BigEndian16(6554), "Tab1FontSize", std::nullopt},
        {"custompagesizewidth:4:1:@:0:R:1", BigEndian32(500000), "CustomPageSizeWidth", std::nullopt},
        {"gutter:4:1:@:1:R:1", BigEndian32(static_cast<std::uint32_t>(-100)), "Gutter",
         static_cast<std::uint32_t>(-1000000)},
        {"gutter:4:1:@:1:R:1", BigEndian32(300000), "Gutter", std::nullopt},
        {"gutter:4:1:@:0:R:100000", BigEndian32(0xFFFFFFFF), "Gutter", std::nullopt},
        // The field's bytes must lie wholly inside the old record, in 64-bit
        // arithmetic that does not wrap.
        {"zoom:2:1:@:0:R:1", {0x01}, "Zoom", std::nullopt},
        {"zoom:2:1:4294967295:0:R:1", BigEndian16(150), "Zoom", std::nullopt},
        {"zoom:2:2147483648:9:0:R:1", BigEndian16(150), "Zoom", std::nullopt},
        {"prepend:4:1073741824:@:0:S", BigEndian32(5), "Prepend", std::nullopt},
        {"zoom:0:1:@:0:R:1", BigEndian16(150), "Zoom", std::nullopt},
    };
    // The scaled rows follow old value times field scale divided by old scale. For the page width,
    // 2100 at scale 1000 gives 2100 * 10000 / 1000 = 21000, and 15 at scale 100000 gives 1.5,
    // stored as 2. Tab1FontSize has scale 10 in two bytes, so 6553 becomes 65530 and fits, while
    // 6554 would need 65540. In the bounds rows, 4 * 1073741824 and 2 * 2147483648 are both
    // multiples of 2^32 and would come out as 0 in 32 bits, passing a check they must fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const OldSchema old = OldSchema(kOldSignature).Field(c.token, c.bytes);
        CoreData record = PreparedRecord();
        EXPECT_TRUE(Migrate(record, old));
        CoreData expected = WithCurrentSignature(PreparedRecord());
        if (c.expected) WriteFieldBits(expected, FieldNamed(c.field), *c.expected);
        // Requires the expected bits to differ from the prepared ones; otherwise a field that
        // migration skipped would look converted.
        if (c.expected) {
            ASSERT_NE(ReadFieldBits(PreparedRecord(), FieldNamed(c.field)), *c.expected);
        }
        EXPECT_EQ(FirstDifference(record, expected), "");
        EXPECT_EQ(ReadFieldBits(record, FieldNamed(c.field)), ReadFieldBits(expected, FieldNamed(c.field)));
    }
}

// Fills the rest of the field with zeros, as a copied array must replace the whole field. Old
// chapter pages {1, 0, 3} are thus followed by zeros, and the fourth 9 from PreparedRecord has to
// disappear.
std::vector<std::uint8_t> FieldBytesPadded(std::vector<std::uint8_t> bytes, const char* field) {
    bytes.resize(FieldNamed(field).size);
    return bytes;
}

// An array is carried over when element size and signedness match the field's and its count is not
// larger. Text ends at its first zero byte and leaves room for a terminator, so nine digits arrive
// as "12345678" and ten are refused. ChapterPages is plain bytes: {1, 0, 3} keeps the 3 behind the
// zero, and 122 elements fit where 123 do not.
TEST(MigrateCoreData, CopiesArraysThatFitAndKeepTheirSignedness) {
    const struct {
        const char* token;
        std::vector<std::uint8_t> bytes;
        const char* field;
        std::optional<std::vector<std::uint8_t>> expected;
    } cases[] = {
        {"pagesizename:1:5:@:1:A", TextBytes("Hello"), "PageSizeName", TextBytes("Hello")},
        {"pagesizename:1:5:@:1:A", TextBytes(std::string("ab\0cd", 5)), "PageSizeName", TextBytes("ab")},
        {"pagesizename:1:0:@:1:A", {}, "PageSizeName", std::nullopt},
        {"pagesizename:1:5:@:0:A", TextBytes("Hello"), "PageSizeName", std::nullopt},
        {"waitmodesecureprintid:1:9:@:1:A", TextBytes("123456789"), "WaitModeSecurePrintId", TextBytes("12345678")},
        {"waitmodesecureprintid:1:10:@:1:A", TextBytes("1234567890"), "WaitModeSecurePrintId", std::nullopt},
        {"waitmodesecureprintid:2:4:@:1:A", TextBytes("12345678"), "WaitModeSecurePrintId", std::nullopt},
        {"chapterpages:1:3:@:0:A", {1, 0, 3}, "ChapterPages", std::vector<std::uint8_t>{1, 0, 3}},
        {"chapterpages:1:3:@:1:A", {1, 0, 3}, "ChapterPages", std::nullopt},
        {"chapterpages:1:123:@:0:S", std::vector<std::uint8_t>(123, 1), "ChapterPages", std::nullopt},
        {"chapterpages:1:122:@:0:S", std::vector<std::uint8_t>(122, 1), "ChapterPages",
         std::vector<std::uint8_t>(122, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        const OldSchema old = OldSchema(kOldSignature).Field(c.token, c.bytes);
        CoreData record = PreparedRecord();
        Migrate(record, old);
        CoreData expected = WithCurrentSignature(PreparedRecord());
        if (c.expected) testing::SetBytes(expected, c.field, FieldBytesPadded(*c.expected, c.field));
        EXPECT_EQ(FirstDifference(record, expected), "");
    }
}

// Gives each tray an entry of its own on successive pages, so {8, 9, 13} becomes page 1 from tray
// 8, page 2 from tray 9 and page 3 from tray 13. The length is a parameter because the old field
// and the current one differ in size; the encoded list has to fit into it.
std::vector<std::uint8_t> EncodedTrays(std::initializer_list<std::uint8_t> trays, std::size_t length) {
    PageExceptionList list;
    std::uint16_t page = 1;
    for (std::uint8_t tray : trays) {
        PageException entry;
        entry.kind = 3;
        entry.tray = tray;
        entry.pages.ranges.push_back({page, page});
        ++page;
        list.entries.push_back(entry);
    }
    std::vector<std::uint8_t> bytes(length);
    EXPECT_TRUE(list.Encode(bytes.data(), bytes.size()));
    return bytes;
}

// Decodes the field back into entries and keeps their trays in list order, so that a test can
// compare plain numbers instead of encoded bytes.
std::vector<std::uint8_t> TraysOf(const CoreData& record) {
    const auto bytes = FieldBytes<field::PageSpecificTrays>(record);
    PageExceptionList list;
    DecodePageExceptions(bytes.data(), bytes.size(), list, false, false);
    std::vector<std::uint8_t> trays;
    for (const PageException& entry : list.entries) trays.push_back(entry.tray);
    return trays;
}

// An older schema as a previous driver might have written it: fields in
// another order, one renamed, some missing, some of another size or scale,
// value names added and dropped.
OldSchema OlderSchema(std::uint32_t signature) {
    // Orientation appears twice with different meanings: the first descriptor says land, the later
    // one port, and the first must win. The four-byte zoom does not match the current field's
    // width, and papersize and retiredfield name no current field, so these three leave no trace
    // in the result.
    return OldSchema(signature)
        .Field("orientation:1:1:@:0:S:seascape:land:port", {1})
        .Field("papersize:1:1:@:0:S:a3:a4", {1})
        .Field("custompagesizewidth:4:1:@:0:R:1000", BigEndian32(2970))
        .Field("pagesizename:1:64:@:1:A", testing::PaddedText("Old name", 64))
        .Field("zoom:4:1:@:0:R:1", BigEndian32(50))
        .Field("gutter:4:1:@:1:R:100000", BigEndian32(static_cast<std::uint32_t>(-55)))
        .Field("screening:1:1:@:0:S:photo:dot", {1})
        .Field("pagespecifictrays:1:100:@:0:A", EncodedTrays({8, 9, 13}, 100))
        .Field("orientation:1:1:@:0:S:port:land", {0})
        .Field("retiredfield:4:1:@:0:R:1", BigEndian32(1));
}

TEST(MigrateCoreData, OlderSchemaComesOverFieldByFieldByName) {
    const OldSchema old = OlderSchema(0x70244905);
    CoreData record = PreparedRecord();
    EXPECT_TRUE(Migrate(record, old));

    // Starts from the prepared values, so fields that the old schema lacks or describes unusably
    // are expected to keep them. The gutter of -55 at scale 100000 comes to -5.5 and rounds away
    // from zero to -6. Trays 9 and 13 become 12 and 16 because this signature is one of the legacy
    // ones, while tray 8 keeps its number.
    CoreData expected = WithCurrentSignature(PreparedRecord());
    Set<field::Orientation>(expected, values::Orientation::kLand);
    Set<field::CustomPageSizeWidth>(expected, 29700);
    testing::StoreText(expected, "PageSizeName", "Old name");
    Set<field::Gutter>(expected, -6);
    Set<field::Screening>(expected, values::Screening::kDot);
    testing::SetBytes(expected, "PageSpecificTrays", EncodedTrays({8, 12, 16}, field::PageSpecificTrays::kSize));
    EXPECT_EQ(FirstDifference(record, expected), "");
}

TEST(MigrateCoreData, RenumbersTraysOnlyForTheLegacySchemas) {
    for (std::uint32_t signature : {0x04848DF7u, 0x70244905u, kOldSignature, 0x04848DF6u}) {
        // The signature inside the old description selects the renumbering, and it has to match
        // exactly: 0x04848DF6 is one less than a legacy signature and leaves the trays alone.
        const bool legacy = signature == 0x04848DF7u || signature == 0x70244905u;
        CoreData record = PreparedRecord();
        Migrate(record, OlderSchema(signature));
        EXPECT_EQ(TraysOf(record),
                  legacy ? (std::vector<std::uint8_t>{8, 12, 16}) : (std::vector<std::uint8_t>{8, 9, 13}))
            << std::hex << signature;
    }
}

TEST(MigrateCoreData, ReadsOldBytesThatShareTheTargetRecordAsTheyWere) {
    // The current record's own bytes, described with PageSize and
    // Orientation swapped: each must see the other's value from before.
    CoreData record = PreparedRecord();
    // PageSize holds 1 and Orientation 0. Read crosswise, PageSize gets 0, which the description
    // calls a3, and Orientation gets 1, which it calls land. Writing PageSize straight into the
    // shared buffer would turn the byte that Orientation still has to read into 0, and the result
    // would be port.
    Set<field::PageSize>(record, values::PageSize::kA4);
    Set<field::Orientation>(record, values::Orientation::kPort);
    const std::string description =
        Base64EncodeString("1 12345678 25557 pagesize:1:1:147:0:S:a3:a4 orientation:1:1:9:0:S:port:land ");
    EXPECT_TRUE(MigrateCoreData(record, record.Bytes(), kCoreDataSize, description));
    EXPECT_EQ(Get<field::PageSize>(record), values::PageSize::kA3);
    EXPECT_EQ(Get<field::Orientation>(record), values::Orientation::kLand);
}

TEST(MigrateAndValidateCoreData, RepairsARecordThatClaimsTheCurrentSchema) {
    CoreData old = DefaultCoreData();
    Set<field::Orientation>(old, 200);

    CoreData migrated = PreparedRecord();
    // Plain migration copies the invalid 200 as it stands, since a matching schema involves no
    // look at the values.
    EXPECT_FALSE(MigrateCoreData(migrated, old.Bytes(), kCoreDataSize, SchemaDescription()));
    EXPECT_EQ(Get<field::Orientation>(migrated), 200);

    CoreData validated = PreparedRecord();
    // Here false reports that a value had to be repaired, unlike the false of MigrateCoreData,
    // which reports a matching schema. The clean record below returns true for the same
    // description.
    EXPECT_FALSE(MigrateAndValidateCoreData(validated, old.Bytes(), kCoreDataSize, SchemaDescription()));
    EXPECT_EQ(Get<field::Orientation>(validated), kOrientationValues.defaultIndex);
    // A second validation finds nothing left to repair.
    EXPECT_TRUE(ValidateCoreData(validated));

    CoreData clean = PreparedRecord();
    EXPECT_TRUE(MigrateAndValidateCoreData(clean, DefaultCoreData().Bytes(), kCoreDataSize, SchemaDescription()));
    CoreData expected = DefaultCoreData();
    std::memcpy(expected.Bytes(), WithCurrentSignature(PreparedRecord()).Bytes(), kCoreDataHeaderSize);
    EXPECT_EQ(FirstDifference(clean, expected), "");
}

}  // namespace
}  // namespace settings
