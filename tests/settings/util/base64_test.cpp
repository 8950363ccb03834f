/*
 * Compares the encoder with OpenSSL's for lengths 0 to 40 and decodes each result again. Hand-made
 * texts then cover white space, missing padding, buffers that are too small, and the two string
 * forms, which must leave the caller's output unchanged when they fail.
 */
#include "settings/util/base64.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace settings {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes DecodeAll(const std::string& text, bool& ok) {
    std::uint64_t size = 0;
    // With a null buffer and no capacity the decoder only measures; the second call fills a buffer
    // of exactly that size and has to report the same count.
    ok = Base64Decode(text, nullptr, 0, &size);
    Bytes bytes(size);
    std::uint64_t count = 0;
    ok = ok && Base64Decode(text, bytes.data(), bytes.size(), &count) && count == size;
    return bytes;
}

// OpenSSL's encoder as the reference: standard alphabet, padding, no line
// breaks.
std::string ReferenceEncode(const Bytes& bytes) {
    // Four characters for every three bytes begun, plus one for the terminator that
    // EVP_EncodeBlock writes: 4 bytes need 8 + 1. The returned length leaves the terminator out,
    // so resize drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

TEST(Base64, EncodesAndDecodesEveryLengthLikeTheReference) {
    Bytes bytes;
    for (int length = 0; length <= 40; ++length) {
        const std::string text = Base64Encode(bytes.data(), bytes.size());
        EXPECT_EQ(text, ReferenceEncode(bytes)) << "length " << length;
        bool ok = false;
        EXPECT_EQ(DecodeAll(text, ok), bytes) << "length " << length;
        EXPECT_TRUE(ok) << "length " << length;
        bytes.push_back(static_cast<std::uint8_t>(length * 97 + 200));
    }
}

TEST(Base64Decode, CasesOfLengthPaddingAndCapacity) {
    struct Case {
        std::string text;
        std::size_t capacity;
        bool ok;
        Bytes stored;  // the buffer afterwards, 0x55 where untouched
    };
    // A full buffer ends the decoding with success: "QUJD" holds three bytes but stores two. An
    // unfinished group fails, yet the groups before it are already stored, as "QUJDRA" shows with
    // 41 42 43.
    const Case cases[] = {
        {"QQ==", 2, true, {0x41, 0x55}},       {"QQ==\r\n", 2, true, {0x41, 0x55}},
        {"Q Q=\n=", 2, true, {0x41, 0x55}},    {"QUJD", 2, true, {0x41, 0x42}},
        {"QUI=", 3, true, {0x41, 0x42, 0x55}}, {"", 1, true, {0x55}},
        {"QQ", 2, false, {0x55, 0x55}},        {"QUJDRA", 4, false, {0x41, 0x42, 0x43, 0x55}},
        {"\r\n\r\n", 1, true, {0x55}},         {"\r\nQQ\r\n", 1, false, {0x55}},
    };
    for (const Case& c : cases) {
        Bytes buffer(c.stored.size(), 0x55);
        std::uint64_t count = 99;
        EXPECT_EQ(Base64Decode(c.text, buffer.data(), c.capacity, &count), c.ok) << c.text;
        EXPECT_EQ(buffer, c.stored) << c.text;
        if (c.ok) {
            // Counting the 0x55 bytes works because no case decodes to that value. The initial 99
            // shows that the count is written even when it is 0.
            const auto untouched = static_cast<std::uint64_t>(std::count(buffer.begin(), buffer.end(), 0x55));
            EXPECT_EQ(count, buffer.size() - untouched) << c.text;
        }
    }
}

TEST(Base64String, RoundTripsAndRejectsTextWithoutTerminator) {
    for (const std::string text : {"", "a", "ab", "abc", "hello, world"}) {
        std::string out = "unchanged";
        EXPECT_TRUE(Base64DecodeString(Base64EncodeString(text), out)) << text;
        EXPECT_EQ(out, text);
    }
    // "QUJD" is valid Base64 for "ABC" but has no zero byte at the end, which the string form
    // requires. The empty text fails for the same reason, though an encoded empty string reads
    // back above.
    const std::string rejected[] = {"QUJD", "", "QQ", "!!!!"};
    for (const std::string& text : rejected) {
        std::string out = "unchanged";
        EXPECT_FALSE(Base64DecodeString(text, out)) << text;
        EXPECT_EQ(out, "unchanged");
    }
}

TEST(Base64DecodeAll, GivesEveryByteOrLeavesTheOutputAlone) {
    // Unlike the string form, this one accepts an empty text and bytes that hold zeros. "QUJDR"
    // fails as a whole: the "ABC" in front of the stray character does not reach the output.
    const struct {
        const char* text;
        bool decodes;
        std::string bytes;
    } cases[] = {
        {"", true, ""},           {"AAE=", true, std::string("\0\x01", 2)},
        {"QU JD\n", true, "ABC"}, {"QUJDR", false, "kept"},
        {"Q", false, "kept"},
    };
    for (const auto& c : cases) {
        std::string bytes = "kept";
        EXPECT_EQ(Base64DecodeAll(c.text, bytes), c.decodes) << c.text;
        EXPECT_EQ(bytes, c.bytes) << c.text;
    }
}

}  // namespace
}  // namespace settings
