/*
 * Pins the schema signature from two sides. The field table is first fed to a recorder that stands
 * in for the CRC accumulator, so the bytes can be compared with expected ones and then hashed to
 * the value the library returns. The other tests call the library directly: from several threads
 * at once, through the version text, and on edited copies of the table to see which edits alter
 * the signature. The same CRC is written out in two tests, as a number and inside the version
 * text, and both have to move together.
 */
#include "settings/schema/schema_signature.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "settings/record/enum_tables.h"
#include "settings/util/crc32.h"
#include "settings/util/text.h"

namespace settings {
namespace {

// Records the bytes a feed receives, by the accumulator's encoding rules, so
// the test can check what the signature covers, not only its value.
struct ByteRecorder {
    std::vector<std::uint8_t> bytes;

    // Writes the value most significant byte first in 2, 4 or 8 bytes: 0x24 becomes 00 24 and
    // 0x12345 becomes 00 01 23 45. The 64-bit value with all bits set is the exception and takes 4
    // bytes, FF FF FF FF.
    void UpdateInteger(std::uint64_t value) {
        const int width = value <= 0xFFFF ? 2 : value <= 0xFFFFFFFF || value == ~std::uint64_t{0} ? 4 : 8;
        for (int i = width - 1; i >= 0; --i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void UpdateName(const char* name) {
        for (char c : NormalizeName(name)) bytes.push_back(static_cast<std::uint8_t>(c));
        bytes.push_back(0);
    }
    void UpdateEnumTable(const EnumTable& table) {
        UpdateInteger(table.valueCount);
        for (std::uint32_t i = 0; i < table.valueCount; ++i) UpdateName(table.entries[i].valueName);
    }
};

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

std::vector<std::uint8_t> NameBytes(const std::string& name) {
    std::vector<std::uint8_t> out(name.begin(), name.end());
    out.push_back(0);
    return out;
}

TEST(SchemaSignature, CoversExactlyTheFieldListAndPinsItsValue) {
    ByteRecorder recorder;
    FeedSchema(recorder, kCoreDataFields);
    const std::vector<std::uint8_t>& fed = recorder.bytes;
    // Has to stop the test on a mismatch: std::equal below gets only the start of the fed bytes
    // and would read past their end if they were too few.
    ASSERT_EQ(fed.size(), 11518u);

    // After the name, 0x0024 is the count of PageSize values, 36, and their names follow in table
    // order.
    std::vector<std::uint8_t> head = Bytes({0x63, 0xD5});
    for (auto part : {NameBytes("pagesize"), Bytes({0x00, 0x24}), NameBytes("a3"), NameBytes("a4")})
        head.insert(head.end(), part.begin(), part.end());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), fed.begin()));
    // RelayServerScreenId: element size 1, length 17; then the field count.
    const std::vector<std::uint8_t> tail = Bytes({0x00, 0x01, 0x00, 0x11, 0x00, 0xEB});
    EXPECT_TRUE(std::equal(tail.rbegin(), tail.rend(), fed.rbegin()));

    Crc32Accumulator crc{0xFFFFFFFF};
    crc.Update(fed.data(), fed.size());
    EXPECT_EQ(crc.state, 0x7B19438Eu);
    EXPECT_EQ(SchemaSignature(), crc.state);
    EXPECT_EQ(SchemaSignature(), SchemaSignature());
}

// Each test runs in a process of its own under CTest, so these callers are the
// first: all must get the complete value.
TEST(SchemaSignature, RacingFirstCallersAllGetTheComputedValue) {
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    // Sized before the threads start, so each thread writes its own element without a lock; join()
    // makes those writes visible to the checks.
    std::vector<std::uint32_t> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            seen[t] = SchemaSignature();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::uint32_t value : seen) EXPECT_EQ(value, ComputeSchemaSignature(kCoreDataFields));
}

TEST(SchemaSignature, VersionTextCarriesTheSignatureInHex) { EXPECT_EQ(CoreDataVersionText(), "5.0.551:0x7B19438E"); }

// Returns the index member, which the cases below use as an array position, so the two have to
// agree for the right field to be edited. ADD_FAILURE reports an unknown name because ASSERT
// macros cannot be used in a function that returns a value.
std::size_t IndexOf(std::string_view name) {
    for (const FieldInfo& f : kCoreDataFields)
        if (f.name == name) return f.index;
    ADD_FAILURE() << name;
    return 0;
}

TEST(SchemaSignature, FollowsNamesShapesAndValueListsButNotCaseOffsetsOrSignedness) {
    using Fields = std::array<FieldInfo, kCoreDataFieldCount>;
    // A value list with two values swapped, and one with a value added.
    static const std::array<EnumEntry, 2> swappedOrientation{kOrientationValues.entries[1],
                                                             kOrientationValues.entries[0]};
    static const EnumTable swappedOrientationTable{nullptr, kNoText, 2, 0, swappedOrientation.data()};
    static const std::array<EnumEntry, 2> longerToneCurve{kToneCurveValues.entries[0],
                                                          EnumEntry{kNoText, "Linear", nullptr}};
    static const EnumTable longerToneCurveTable{nullptr, kNoText, 2, 0, longerToneCurve.data()};

    struct Case {
        const char* change;
        std::function<void(Fields&)> apply;
        bool changesSignature;
    };
    // The last three edits leave the fed bytes alone: "PAGE-size" normalizes to "pagesize" again,
    // Gutter keeps its element size as U32, and offsets are not fed.
    const Case cases[] = {
        {"rename a field", [](Fields& f) { f[IndexOf("Zoom")].name = "Zoom2"; }, true},
        {"resize an array", [](Fields& f) { f[IndexOf("PageSizeName")].size = 127; }, true},
        {"reorder two fields", [](Fields& f) { std::swap(f[IndexOf("Duplex")], f[IndexOf("Binding")]); }, true},
        {"change a scale", [](Fields& f) { f[IndexOf("Gutter")].scale = 1000; }, true},
        {"swap two values", [](Fields& f) { f[IndexOf("Orientation")].values = &swappedOrientationTable; }, true},
        {"add a value to a text field's list",
         [](Fields& f) { f[IndexOf("ToneCurve")].values = &longerToneCurveTable; }, true},
        {"change letter case and punctuation of a name", [](Fields& f) { f[IndexOf("PageSize")].name = "PAGE-size"; },
         false},
        {"change only signedness", [](Fields& f) { f[IndexOf("Gutter")].storage = FieldStorage::U32; }, false},
        {"move an offset", [](Fields& f) { f[IndexOf("Zoom")].offset += 1; }, false},
    };
    const std::uint32_t current = ComputeSchemaSignature(kCoreDataFields);
    for (const Case& c : cases) {
        // A fresh copy for each case keeps one edit from hiding or adding to another.
        Fields fields = kCoreDataFields;
        c.apply(fields);
        EXPECT_EQ(ComputeSchemaSignature(fields) != current, c.changesSignature) << c.change;
    }
    // A std::array cannot lose an element, so the shorter table is a span and stands outside the
    // case list.
    EXPECT_NE(ComputeSchemaSignature(std::span(kCoreDataFields).first(kCoreDataFieldCount - 1)), current)
        << "remove the last field";
}

}  // namespace
}  // namespace settings
