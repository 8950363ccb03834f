/*
 * Checks AesCbcCipher against a published example, against OpenSSL on random data, and on calls it
 * has to refuse. The length argument L is not the number of bytes processed: the call works on (L
 * + 16) / 16 whole blocks, and the buffers must hold that many. The tests therefore track three
 * sizes apart from each other, namely L, the processed size and the stated capacities. Output
 * buffers start with a filler byte, so writes outside the expected range become visible.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "settings/util/aes_cbc.h"
#include "tests/settings/util/cipher_oracle.h"

namespace settings {
namespace {

using cipher_oracle::Bytes;

// Filler for output buffers; any other value found afterwards means that the byte was written.
constexpr std::uint8_t kUntouched = 0xA5;

// AES-256 CBC example of NIST SP 800-38A (F.2.5 enciphers, F.2.6 deciphers).
const Bytes kNistKey = cipher_oracle::FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kNistIv = cipher_oracle::FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = cipher_oracle::FromHex(
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
const Bytes kNistCipher = cipher_oracle::FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");

TEST(AesCbcCipher, NistExampleInBothDirections) {
    struct Case {
        const char* name;
        std::uint32_t mode;
        const Bytes& input;
        const Bytes& expected;
    };
    const Case cases[] = {
        {"encipher", kAesCbcEncipher, kNistPlain, kNistCipher},
        {"decipher", kAesCbcDecipher, kNistCipher, kNistPlain},
    };
    for (const Case& c : cases) {
        // Exactly the 64 bytes that (48 + 16) / 16 = 4 blocks take, so a capacity without slack
        // must be accepted.
        Bytes output(c.input.size());
        // L = 48 makes the four blocks of the example.
        ASSERT_TRUE(AesCbcCipher(c.input.data(), c.input.size(), 48, output.data(), output.size(), kNistKey.data(),
                                 kNistIv.data(), c.mode))
            << c.name;
        EXPECT_EQ(output, c.expected) << c.name;
    }
}

// Every length 0..64 with its block count (L + 16) / 16, against OpenSSL on
// the same whole blocks; also in place, and with room to spare behind the
// blocks, which must stay untouched; the IV must come back unchanged.
TEST(AesCbcCipher, AgreesWithOpenSslOnEveryLengthUpTo64) {
    // The fixed seed repeats the same keys, IVs and inputs on each run, so a failing length can be
    // reproduced.
    std::mt19937 random(0xAE5256);
    for (std::int32_t length = 0; length <= 64; ++length) {
        // A length that is already whole blocks still gains one: 15 gives 16 bytes, 16 gives 32
        // and 64 gives 80.
        const std::size_t size = (static_cast<std::size_t>(length) + 16) / 16 * 16;
        ASSERT_EQ(AesCbcProcessedSize(length), size);
        const Bytes key = cipher_oracle::RandomBytes(random, kAesKeySize);
        const Bytes iv = cipher_oracle::RandomBytes(random, kAesBlockSize);
        const Bytes input = cipher_oracle::RandomBytes(random, size);
        for (const bool encipher : {true, false}) {
            const std::uint32_t mode = encipher ? kAesCbcEncipher : kAesCbcDecipher;
            // Random input serves for deciphering too, since the reference runs without padding
            // and has no pad bytes to reject.
            const Bytes expected = cipher_oracle::Aes256Cbc(key.data(), iv.data(), input, encipher);
            const std::string where = "length " + std::to_string(length) + (encipher ? " encipher" : " decipher");

            // The cipher gets a copy, so chaining that wrote back into the caller's IV would show
            // up against the original.
            Bytes ivCopy = iv;
            // The stated capacity includes the extra block. The call must therefore stop because
            // of its block count and not because the buffer ends.
            Bytes output(size + kAesBlockSize, kUntouched);
            ASSERT_TRUE(AesCbcCipher(input.data(), input.size(), length, output.data(), output.size(), key.data(),
                                     ivCopy.data(), mode))
                << where;
            EXPECT_EQ(Bytes(output.begin(), output.begin() + size), expected) << where;
            EXPECT_EQ(Bytes(output.begin() + size, output.end()), Bytes(kAesBlockSize, kUntouched)) << where;
            EXPECT_EQ(ivCopy, iv) << where;

            // Deciphering in place is the delicate direction: each cipher block is needed again
            // for the block after it, although its own plain text has by then replaced it in the
            // buffer.
            Bytes inPlace = input;
            ASSERT_TRUE(AesCbcCipher(inPlace.data(), inPlace.size(), length, inPlace.data(), inPlace.size(), key.data(),
                                     iv.data(), mode))
                << where;
            EXPECT_EQ(inPlace, expected) << where << " in place";
        }
    }
}

// Calls that must write nothing: modes other than 1 and 3, negative lengths,
// null buffers, and capacities below the (L + 16) / 16 blocks the call needs.
// The output buffer is always large, so a write past the stated capacity
// would show.
TEST(AesCbcCipher, RefusedCallsWriteNothing) {
    struct Case {
        const char* name;
        std::int32_t length;
        std::size_t inputCapacity;
        std::size_t outputCapacity;
        std::uint32_t mode;
        bool nullInput = false;
        bool nullOutput = false;
    };
    // Each row breaks one condition and keeps the others valid. Length 16 needs 32 bytes, so 31 on
    // either side is refused; lengths 0 and 15 still need 16. The largest length would overflow if
    // 16 were added in 32-bit signed arithmetic.
    const Case cases[] = {
        {"mode 0", 16, 32, 32, 0},
        {"mode 2", 16, 32, 32, 2},
        {"mode 4", 16, 32, 32, 4},
        {"mode all bits", 16, 32, 32, 0xFFFFFFFF},
        {"length -1", -1, 64, 64, kAesCbcEncipher},
        {"length most negative", INT32_MIN, 64, 64, kAesCbcDecipher},
        {"input one byte short", 16, 31, 32, kAesCbcEncipher},
        {"output one byte short", 16, 32, 31, kAesCbcDecipher},
        {"length 0 without a block", 0, 15, 16, kAesCbcEncipher},
        {"length 15 without a block of output", 15, 16, 0, kAesCbcDecipher},
        {"largest length", INT32_MAX, 64, 64, kAesCbcEncipher},
        {"null input", 16, 32, 32, kAesCbcEncipher, true, false},
        {"null output", 16, 32, 32, kAesCbcDecipher, false, true},
    };
    const Bytes input(64, 0x3C);
    for (const Case& c : cases) {
        Bytes output(64, kUntouched);
        EXPECT_FALSE(AesCbcCipher(c.nullInput ? nullptr : input.data(), c.inputCapacity, c.length,
                                  c.nullOutput ? nullptr : output.data(), c.outputCapacity, kNistKey.data(),
                                  kNistIv.data(), c.mode))
            << c.name;
        // In the null output row the buffer is not passed at all, so there only the returned false
        // tells anything.
        EXPECT_EQ(output, Bytes(64, kUntouched)) << c.name;
    }
}

}  // namespace
}  // namespace settings
