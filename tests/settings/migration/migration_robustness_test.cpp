// Migration and the description parsers over truncated and random input
// from outside: nothing may be read beyond what was handed in (run under a
// sanitizer to see it), and what comes out must follow the rules.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "settings/defaults/default_record.h"
#include "settings/defaults/validation.h"
#include "settings/migration/migration.h"
#include "settings/schema/field_descriptor.h"
#include "settings/schema/schema_description.h"
#include "settings/schema/schema_description_reader.h"
#include "settings/schema/schema_signature.h"
#include "settings/schema/split_text.h"
#include "settings/util/base64.h"
#include "tests/settings/record/record_test_support.h"
#include "tests/settings/schema/schema_test_support.h"

namespace settings {
namespace {

// The current description text with its record size replaced.
std::string DescriptionTextDeclaring(std::uint64_t recordSize) {
    // The size is searched for with a blank on either side, so its digits cannot match inside a
    // longer number. It must stand as a token of its own: if find fails, replace throws.
    std::string text = SchemaDescriptionText();
    const std::string size = " " + std::to_string(kCoreDataSize) + " ";
    text.replace(text.find(size), size.size(), " " + std::to_string(recordSize) + " ");
    return text;
}

// A record of the current schema cut short: exactly the fields that lie
// wholly inside the bytes come over.
TEST(MigrateCoreData, TruncatedOldRecordBringsOverExactlyTheFieldsItHolds) {
    const CoreData busy = testing::BusyRecord(2);
    for (std::uint64_t length : {1u, 9u, 10u, 13u, 14u, 147u, 148u, 22820u, 22821u, 25556u}) {
        SCOPED_TRACE(length);
        const std::vector<std::uint8_t> old(busy.Bytes(), busy.Bytes() + length);
        CoreData record = DefaultCoreData();
        // The declared size agrees with the bytes handed in, but the field entries are still those
        // of the full record, so many of them point past the cut.
        MigrateCoreData(record, old.data(), old.size(), Base64EncodeString(DescriptionTextDeclaring(length)));

        CoreData expected = DefaultCoreData();
        // Builds the expected record from the defaults. A field that straddles the cut keeps its
        // default: with length 10, four bytes at offset 8 would end at 12 and stay out.
        for (const FieldInfo& f : kCoreDataFields)
            if (f.offset + f.size <= length) std::memcpy(expected.Bytes() + f.offset, busy.Bytes() + f.offset, f.size);
        EXPECT_EQ(testing::FirstDifference(record, expected), "");
    }
}

// Deterministic bytes of a seeded engine, so every run sees the same input.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : engine_(seed) {}
    // Gives 0 to n - 1, and 0 for n == 0, where the remainder would be undefined. The sequence of
    // mt19937 is fixed by the standard, while the library's distributions may differ between
    // implementations, so the plain remainder keeps the input the same everywhere.
    std::uint32_t Below(std::uint32_t n) { return n == 0 ? 0 : engine_() % n; }
    // The alphabet must not be empty, as index 0 is read even then.
    char Pick(std::string_view alphabet) { return alphabet[Below(static_cast<std::uint32_t>(alphabet.size()))]; }

private:
    std::mt19937 engine_;
};

// The colon, which separates the pieces of a token, is listed twice and so drawn twice as often as
// the others.
constexpr std::string_view kDescriptionCharacters = " ::0123456789SRA-xz";
// Includes the largest 32-bit value, the one after it, and a number too large for 64 bits.
constexpr const char* kHugeNumbers[] = {"4294967295", "4294967296", "99999999999999999999", "-1", "0", "25557"};

// One random edit of a description text: a cut, a changed or inserted
// character, a huge or negative number, a dropped or repeated span.
void Mutate(std::string& text, Noise& noise) {
    // May equal text.size(). Insert, substr and erase accept that position; only the overwrite in
    // case 1 has to check for it.
    const std::uint32_t at = noise.Below(static_cast<std::uint32_t>(text.size() + 1));
    switch (noise.Below(5)) {
    case 0: text.resize(at); break;
    case 1:
        if (at < text.size()) text[at] = noise.Pick(kDescriptionCharacters);
        break;
    case 2: text.insert(at, 1, noise.Pick(kDescriptionCharacters)); break;
    case 3: text.insert(at, kHugeNumbers[noise.Below(std::size(kHugeNumbers))]); break;
    case 4: {
        const std::uint32_t length = noise.Below(200);
        // Copied before the text changes. substr and erase both clip the length at the end of the
        // text, so no check is needed.
        const std::string span = text.substr(at, length);
        if (noise.Below(2) == 0) text.erase(at, length);
        else text.insert(at, span);
        break;
    }
    }
}

// One result in eight is raw bytes that need not even be Base64. The rest are real descriptions
// with one to six edits, encoded only afterwards so that the damage reaches the parser and not
// just the decoder; a quarter of those are then cut at a random place.
std::string RandomStoredDescription(Noise& noise) {
    if (noise.Below(8) == 0) {
        std::string garbage(noise.Below(64), '\0');
        for (char& c : garbage) c = static_cast<char>(noise.Below(256));
        return garbage;
    }
    // Half declare the true size and half a smaller one. RandomOldBytes picks its length
    // separately, so the declared and the actual size often disagree.
    std::string text = DescriptionTextDeclaring(noise.Below(2) == 0 ? kCoreDataSize : noise.Below(kCoreDataSize));
    for (std::uint32_t edits = 1 + noise.Below(6); edits > 0; --edits) Mutate(text, noise);
    std::string stored = Base64EncodeString(text);
    if (noise.Below(4) == 0) stored.resize(noise.Below(static_cast<std::uint32_t>(stored.size() + 1)));
    return stored;
}

std::vector<std::uint8_t> RandomOldBytes(Noise& noise, const CoreData& busy) {
    std::vector<std::uint8_t> bytes(busy.Bytes(), busy.Bytes() + kCoreDataSize);
    // Half the records are 0 to 63 bytes longer than the current one, padded with zeros; the other
    // half are shorter and may be empty.
    bytes.resize(noise.Below(2) == 0 ? kCoreDataSize + noise.Below(64) : noise.Below(kCoreDataSize));
    for (std::uint32_t flips = noise.Below(32); flips > 0 && !bytes.empty(); --flips)
        bytes[noise.Below(static_cast<std::uint32_t>(bytes.size()))] = static_cast<std::uint8_t>(noise.Below(256));
    return bytes;
}

TEST(MigrateCoreData, SurvivesRandomDescriptionsAndOldBytes) {
    Noise noise(20240611);
    const CoreData busy = testing::BusyRecord(3);
    for (int round = 0; round < 400; ++round) {
        const std::string stored = RandomStoredDescription(noise);
        // Exactly sized, so that any read past the old length leaves the
        // allocation.
        const std::vector<std::uint8_t> exact = RandomOldBytes(noise, busy);

        CoreData migrated = DefaultCoreData();
        // A marker that must survive whatever the description claims: migration may not write this
        // field from the old record.
        migrated.SetFavoriteCheck(0xA5A5A5A5);
        // data() of an empty vector may or may not be null, so null is passed explicitly to cover
        // that case with length 0.
        MigrateCoreData(migrated, exact.empty() ? nullptr : exact.data(), exact.size(), stored);
        ASSERT_EQ(migrated.FavoriteCheck(), 0xA5A5A5A5u) << round;

        CoreData validated = DefaultCoreData();
        // Here the input may be worthless, but the result must still carry the current signature
        // and pass validation.
        MigrateAndValidateCoreData(validated, exact.empty() ? nullptr : exact.data(), exact.size(), stored);
        ASSERT_EQ(validated.SchemaSignature(), SchemaSignature()) << round;
        ASSERT_TRUE(ValidateCoreData(validated)) << round;
    }
}

TEST(FieldDescriptorParser, SurvivesRandomTokens) {
    Noise noise(7);
    const std::vector<std::string> tokens = SplitText(SchemaDescriptionText(), " ");
    for (int round = 0; round < 3000; ++round) {
        // Starts at index 3, so the tokens that open the description are not used as field
        // descriptors.
        std::string token = tokens[3 + noise.Below(static_cast<std::uint32_t>(tokens.size() - 3))];
        for (std::uint32_t edits = noise.Below(4); edits > 0; --edits) Mutate(token, noise);

        // The parser appends to this list. The default entry in front shows that existing elements
        // stay untouched: a good token gives two entries, a bad one clears ok and leaves one.
        std::vector<FieldDescriptor> list(1);
        bool ok = true;
        FieldDescriptorParser(&list, &ok)(token);
        ASSERT_EQ(list.size(), ok ? 2u : 1u) << token;
        ASSERT_EQ(list.front(), FieldDescriptor{}) << token;
        if (ok) {
            ASSERT_FALSE(list.back().name.empty()) << token;
            // Holds in both directions: kind "R" needs a scale other than 0, and any other kind
            // must have 0.
            ASSERT_EQ(list.back().scale != 0, list.back().kind == "R") << token;
        }
        // Joined again, the pieces give the token less one final separator.
        const std::vector<std::string> pieces = SplitText(token, ":");
        std::string joined;
        for (std::size_t i = 0; i < pieces.size(); ++i) joined += (i == 0 ? "" : ":") + pieces[i];
        // For "a:b:" the pieces are "a" and "b"; joined they give "a:b", and the final colon is
        // added back. Empty pieces elsewhere must be kept, or the texts would differ.
        ASSERT_EQ(joined + (token.ends_with(':') ? ":" : ""), token);
    }
}

TEST(DecodeSchemaDescription, SurvivesRandomText) {
    Noise noise(11);
    for (int round = 0; round < 3000; ++round) {
        std::string stored(noise.Below(96), '\0');
        // Three characters in four come from the Base64 alphabet and its padding sign, the rest
        // are arbitrary bytes.
        for (char& c : stored) c = noise.Below(4) == 0 ? static_cast<char>(noise.Below(256)) : noise.Pick("AZaz09+/=");
        const std::string text = DecodeSchemaDescription(stored);
        // Four Base64 characters carry three bytes, so 95 characters can give at most 95 * 3 / 4 =
        // 71.
        ASSERT_LE(text.size(), stored.size() * 3 / 4) << round;
        ASSERT_EQ(text.find('\0'), std::string::npos) << round;
        // The result is not examined; the call is there so that a sanitizer can report a bad read.
        ParseSchemaDescription(text);
    }
}

}  // namespace
}  // namespace settings
