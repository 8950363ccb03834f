/*
 * Tests the conversions between bytes or integers and hexadecimal text. Encoding gives upper-case
 * digits, two for each byte, and decoding takes lower case as well. The two decoders differ on
 * foreign characters: HexToBytes skips them and reports how many pairs the text holds, while
 * HexToInteger skips them but clears a flag.
 */
#include "settings/util/hex.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/lists/relay/relay_server_settings_block.h"

namespace settings {
namespace {

TEST(BytesToHex, UpperCaseTwoDigitsPerByte) {
    const std::uint8_t bytes[] = {0x00, 0x0A, 0xB5, 0xFF};
    EXPECT_EQ(BytesToHex(bytes, sizeof bytes), "000AB5FF");
    EXPECT_EQ(BytesToHex(bytes, 0), "");
    // A null pointer gives empty text even with a count other than zero.
    EXPECT_EQ(BytesToHex(nullptr, 4), "");
    EXPECT_EQ(ByteToHex(0x7C), "7C");
}

TEST(BytesToHex, RoundTripsEveryByteValueThroughEitherCase) {
    std::vector<std::uint8_t> bytes(256);
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
    std::string text = BytesToHex(bytes.data(), bytes.size());
    ASSERT_EQ(text.size(), 512u);
    // The encoder writes upper case, so lowering the text makes the decoder prove that it reads
    // the other case too. The inner cast is needed because tolower is undefined for negative
    // values other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    std::vector<std::uint8_t> decoded(256);
    EXPECT_EQ(HexToBytes(text, decoded.data(), decoded.size()), 256u);
    EXPECT_EQ(decoded, bytes);
}

TEST(RelayServerSettingsToHex, CoversExactlyTheBlock) {
    // One byte longer than the block: the 0xEF behind it must not appear in the text.
    std::array<std::uint8_t, kRelayServerSettingsSize + 1> block{};
    block[0] = 0xAB;
    block[kRelayServerSettingsSize - 1] = 0xCD;
    block[kRelayServerSettingsSize] = 0xEF;
    const std::string text = RelayServerSettingsToHex(block.data());
    // 1768 digits are 884 bytes, so the text from 1764 on covers the last two.
    ASSERT_EQ(text.size(), 1768u);
    EXPECT_EQ(text.substr(0, 4), "AB00");
    EXPECT_EQ(text.substr(1764), "00CD");
}

TEST(IntegerToHex, WholeBytesWithoutLeadingZeroBytes) {
    struct Case {
        std::uint64_t value;
        const char* expected;
    };
    // Zero still gives one byte, and an odd number of digits is filled up, so 0x100 becomes
    // "0100".
    const Case cases[] = {
        {0, "00"}, {0xFF, "FF"}, {0x100, "0100"}, {0x0A0B0C, "0A0B0C"}, {0xFFFFFFFFFFFFFFFF, "FFFFFFFFFFFFFFFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(IntegerToHex(c.value), c.expected);
}

TEST(HexToBytes, SkipsForeignCharactersAndCountsBeyondCapacity) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::uint64_t pairs;
        std::vector<std::uint8_t> stored;  // the buffer afterwards, 0x55 where untouched
    };
    // Digits pair up across skipped characters, so "A B" is the byte AB. The lone last digit of
    // "0a1B2" is dropped. "12 34 56" with capacity 1 stores 0x12 but still counts 3 pairs.
    const Case cases[] = {
        {"0a1B2", 4, 2, {0x0A, 0x1B, 0x55, 0x55}},
        {"A B", 2, 1, {0xAB, 0x55}},
        {"12 34 56", 1, 3, {0x12, 0x55}},
        {"xyz", 2, 0, {0x55, 0x55}},
        {"", 2, 0, {0x55, 0x55}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> buffer(c.stored.size(), 0x55);
        EXPECT_EQ(HexToBytes(c.text, buffer.data(), c.capacity), c.pairs) << c.text;
        EXPECT_EQ(buffer, c.stored) << c.text;
        // The count does not depend on the buffer, so a call with null and capacity 0 can be used
        // to find the size.
        EXPECT_EQ(HexToBytes(c.text, nullptr, 0), c.pairs) << c.text;
    }
}

TEST(HexToInteger, FlagsAnyForeignCharacterAndEmptyText) {
    struct Case {
        std::string text;
        std::uint64_t value;
        bool allValid;
    };
    // An 18-digit text keeps its last 16 digits: the leading "10" is shifted out and the flag
    // stays true. Empty text gives 0 but counts as not valid.
    const Case cases[] = {
        {"1g2", 0x12, false},
        {"", 0, false},
        {"ff", 255, true},
        {"DeadBeef", 0xDEADBEEF, true},
        {"10123456789abcdef0", 0x123456789ABCDEF0, true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if the call leaves it
        // alone.
        bool allValid = !c.allValid;
        EXPECT_EQ(HexToInteger(c.text, &allValid), c.value) << c.text;
        EXPECT_EQ(allValid, c.allValid) << c.text;
    }
    EXPECT_EQ(HexToInteger("7f"), 0x7Fu);
}

}  // namespace
}  // namespace settings
