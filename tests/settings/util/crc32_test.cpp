/*
 * Pins the checksums that Crc32Accumulator builds from bytes, characters, integers and names, and
 * that UpdateEnumTable feeds from a table. Raw bytes are compared with known values and with a
 * slow reference. The later tests write out the exact byte sequence they expect and run it through
 * that reference, so a mismatch there means that different bytes were fed. The public state is the
 * finished CRC, which is why it can be stored and continued later.
 */
#include "settings/util/crc32.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "settings/record/enum_table.h"
#include "settings/schema/schema_signature.h"

namespace settings {
namespace {

// Bit-at-a-time CRC-32 over the same complemented state, independent of the
// table and of the unrolled loop.
std::uint32_t BitwiseCrc(std::uint32_t state, const std::vector<std::uint8_t>& bytes) {
    // Complementing on entry and again on return makes the result usable as the next starting
    // state, and empty input gives the state back unchanged.
    std::uint32_t crc = ~state;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        // Works from the lowest bit up: the bit shifted out decides whether the constant is XORed
        // in.
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// One accumulator, one Update call; the other tests use this as the undivided result.
std::uint32_t CrcOf(std::uint32_t state, const std::vector<std::uint8_t>& bytes) {
    Crc32Accumulator crc{state};
    crc.Update(bytes.data(), bytes.size());
    return crc.state;
}

TEST(Crc32Accumulator, KnownCheckValues) {
    struct Case {
        std::uint32_t start;
        std::string text;
        std::uint32_t expected;
    };
    // State 0 is the usual CRC-32 start, as its complement sets all bits of the register. The last
    // row shows that empty text leaves any state as it was.
    const Case cases[] = {
        {0, "123456789", 0xCBF43926},
        {0, "abc", 0x352441C2},
        {0xFFFFFFFF, "abc", 0x359A672F},
        {0x12345678, "", 0x12345678},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CrcOf(c.start, Bytes(c.text)), c.expected) << c.text;
    }
}

// Every length around the eight-fold unrolling, from both starting states.
TEST(Crc32Accumulator, UpdateMatchesBitwiseReferenceAtEveryLength) {
    std::vector<std::uint8_t> bytes;
    for (std::uint32_t length = 0; length <= 70; ++length) {
        for (std::uint32_t start : {0u, 0xFFFFFFFFu}) {
            EXPECT_EQ(CrcOf(start, bytes), BitwiseCrc(start, bytes)) << "length " << length;
        }
        // Appended after the comparison, so the vector holds exactly length bytes in each round,
        // beginning with none. The factor 37 is odd, which keeps the 70 values distinct modulo
        // 256, so a skipped or swapped byte alters the input.
        bytes.push_back(static_cast<std::uint8_t>(length * 37 + 11));
    }
}

TEST(Crc32Accumulator, SplitUpdatesAndRestoredStateEqualOneUpdate) {
    std::vector<std::uint8_t> bytes(41);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 73 + 5);
    const std::uint32_t whole = CrcOf(0xFFFFFFFF, bytes);
    // Both ends are included: at 0 the first part is empty, at 41 the second. The rest goes
    // through UpdateChars, which must treat bytes from 0x80 up, negative where char is signed,
    // just as Update does.
    for (std::size_t split = 0; split <= bytes.size(); ++split) {
        Crc32Accumulator first{0xFFFFFFFF};
        first.Update(bytes.data(), split);
        const std::uint32_t stored = first.state;
        Crc32Accumulator resumed{stored};
        resumed.UpdateChars(reinterpret_cast<const char*>(bytes.data()) + split, bytes.size() - split);
        EXPECT_EQ(resumed.state, whole) << "split at " << split;
    }
}

TEST(Crc32Accumulator, UpdateIntegerFeedsCompactBigEndian) {
    struct Case {
        std::uint64_t value;
        std::vector<std::uint8_t> fed;
    };
    // The value selects a width of 2, 4 or 8 bytes, and zero still takes two. The 64-bit value
    // with all bits set is the exception: it feeds four 0xFF bytes, the same as 0xFFFFFFFF, while
    // the value one below it feeds all eight.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0x1234, {0x12, 0x34}},
        {0xFFFF, {0xFF, 0xFF}},
        {0x10000, {0x00, 0x01, 0x00, 0x00}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0x100000000, {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {0x0102030405060708, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
        {0xFFFFFFFFFFFFFFFE, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
        {0xFFFFFFFFFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        Crc32Accumulator crc{0xFFFFFFFF};
        crc.UpdateInteger(c.value);
        EXPECT_EQ(crc.state, BitwiseCrc(0xFFFFFFFF, c.fed)) << std::hex << c.value;
    }
}

TEST(Crc32Accumulator, UpdateNameFeedsNormalisedNameAndZero) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> fed;
    };
    // Letters become lower case, digits stay, and the dash, space, dot and exclamation mark
    // vanish. A name with nothing left still feeds its closing zero, whereas a null name feeds
    // nothing.
    const Case cases[] = {
        {"Tab1FontName", {'t', 'a', 'b', '1', 'f', 'o', 'n', 't', 'n', 'a', 'm', 'e', 0}},
        {"Page-Size 2", {'p', 'a', 'g', 'e', 's', 'i', 'z', 'e', '2', 0}},
        {"- .!", {0}},
        {nullptr, {}},
    };
    for (const Case& c : cases) {
        Crc32Accumulator crc{0xFFFFFFFF};
        crc.UpdateName(c.name);
        EXPECT_EQ(crc.state, BitwiseCrc(0xFFFFFFFF, c.fed)) << (c.name ? c.name : "null");
    }
    // The literal holds the checksum itself in place, independent of the reference function used
    // above.
    Crc32Accumulator crc{0xFFFFFFFF};
    crc.UpdateName("Tab1FontName");
    EXPECT_EQ(crc.state, 0x2959A3F8u);
}

TEST(UpdateEnumTable, FeedsCountAndValueNamesOnly) {
    const EnumEntry entries[] = {
        {17, "On-1", "True"},
        {kNoText, "Off", nullptr},
    };
    // Only the count 2, as 00 02, and the names "On-1" and "Off" may reach the checksum. The
    // table's own name, the number 17 and the text "True" must not change it.
    const EnumTable table{"PPDKey", 16, 2, 1, entries};
    Crc32Accumulator crc{0xFFFFFFFF};
    UpdateEnumTable(crc, table);
    EXPECT_EQ(crc.state, BitwiseCrc(0xFFFFFFFF, {0x00, 0x02, 'o', 'n', '1', 0, 'o', 'f', 'f', 0}));

    // With a count of 0 the null entry pointer must not be read, and the count is still fed.
    const EnumTable empty{nullptr, kNoText, 0, 0, nullptr};
    Crc32Accumulator emptyCrc{0xFFFFFFFF};
    UpdateEnumTable(emptyCrc, empty);
    EXPECT_EQ(emptyCrc.state, BitwiseCrc(0xFFFFFFFF, {0x00, 0x00}));
}

}  // namespace
}  // namespace settings
