#include "settings/util/secret_cipher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <string>

#include "settings/util/aes_cbc.h"
#include "settings/util/build_settings.h"
#include "settings/util/cipher_keys.h"
#include "settings/util/hex.h"
#include "settings/util/sha256.h"
#include "tests/settings/util/cipher_oracle.h"

namespace settings {
namespace {

using cipher_oracle::Bytes;

constexpr std::uint8_t kUntouched = 0xA5;

// Key material must not reach the test log, so derived keys are compared
// with EXPECT_TRUE rather than printed by EXPECT_EQ.
struct KeyAndIv {
    std::array<std::uint8_t, kAesKeySize> key{};
    std::array<std::uint8_t, kAesBlockSize> iv{};
    bool operator==(const KeyAndIv&) const = default;
};

KeyAndIv PasswordKey() {
    KeyAndIv k;
    DerivePasswordKey(k.key.data(), k.iv.data());
    return k;
}

KeyAndIv LanguageKey() {
    KeyAndIv k;
    DeriveLanguageKey(k.key.data(), k.iv.data());
    return k;
}

// key = SHA-256 of the first part, IV = the first 16 bytes of SHA-256 of the second.
KeyAndIv ExpectedKeyAndIv(const Bytes& work) {
    const std::size_t half = work.size() / 2;
    const auto keyDigest = cipher_oracle::Sha256(work.data(), half);
    const auto ivDigest = cipher_oracle::Sha256(work.data() + half, half);
    KeyAndIv k;
    std::copy(keyDigest.begin(), keyDigest.end(), k.key.begin());
    std::copy_n(ivDigest.begin(), kAesBlockSize, k.iv.begin());
    return k;
}

Bytes PaddedToBlocks(Bytes bytes) {
    const std::size_t padCount = kAesBlockSize - bytes.size() % kAesBlockSize;
    bytes.insert(bytes.end(), padCount, static_cast<std::uint8_t>(padCount - 1));
    return bytes;
}

// The device and the producer of the language file derive the same keys from
// the deployment's material; a change of the derivation breaks both.
TEST(CipherKeys, DerivedFromTheBuildSettingsMaterial) {
    const PasswordKeyMaterial& password = GetBuildSettings().passwordKey;
    Bytes passwordWork(20);
    for (std::size_t i = 0; i < 20; ++i) {
        passwordWork[password.order[i]] = password.table[i];
    }
    EXPECT_TRUE(PasswordKey() == ExpectedKeyAndIv(passwordWork)) << "password key or IV differs";

    const LanguageKeyMaterial& language = GetBuildSettings().languageKey;
    Bytes languageWork;
    std::uint32_t value = language.start;
    for (int k = 0; k <= 20; ++k) {
        languageWork.push_back(static_cast<std::uint8_t>(value >> 8));
        languageWork.push_back(static_cast<std::uint8_t>(value));
        value = static_cast<std::uint16_t>(
            (std::uint64_t{value} * language.multiplier + language.addend) % language.modulus - 1);
    }
    languageWork.insert(languageWork.end(), language.block.begin(), language.block.end());
    EXPECT_TRUE(LanguageKey() == ExpectedKeyAndIv(languageWork)) << "language key or IV differs";

    EXPECT_FALSE(PasswordKey() == LanguageKey());
}

// The digits decoded and deciphered with the password key over the same
// (n + p) / 16 blocks give the text and its p pad bytes of value p - 1.
TEST(EncryptPasswordToHex, SizesAndRoundTrip) {
    struct Case {
        std::size_t length;
        std::size_t digits;
    };
    const Case cases[] = {{0, 32}, {1, 32}, {15, 32}, {16, 64}, {17, 64}, {31, 64}, {32, 96}, {100, 224}};
    const KeyAndIv key = PasswordKey();
    std::mt19937 random(0xC0DE);
    for (const Case& c : cases) {
        const Bytes textBytes = cipher_oracle::RandomBytes(random, c.length);
        const std::string text(textBytes.begin(), textBytes.end());

        const std::string hex = EncryptPasswordToHex(text);
        ASSERT_EQ(hex.size(), c.digits) << "length " << c.length;
        EXPECT_TRUE(std::all_of(hex.begin(), hex.end(), [](char ch) {
            return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'A' && ch <= 'F');
        })) << hex;

        Bytes cipherText(hex.size() / 2);
        ASSERT_EQ(HexToBytes(hex, cipherText.data(), cipherText.size()), cipherText.size());
        Bytes plainText(cipherText.size(), kUntouched);
        ASSERT_TRUE(AesCbcCipher(cipherText.data(), cipherText.size(), static_cast<std::int32_t>(c.length),
                                 plainText.data(), plainText.size(), key.key.data(), key.iv.data(), kAesCbcDecipher));
        EXPECT_EQ(plainText, PaddedToBlocks(textBytes)) << "length " << c.length;
    }
}

// The output must hold exactly P = L - (L mod 16) + 16 bytes; accepted calls
// decipher the input padded to P bytes, P / 16 blocks; refused ones leave
// the output as it was.
TEST(DecryptLanguageData, SizeRules) {
    struct Case {
        std::uint64_t length;
        std::uint64_t outputSize;
        bool accepted;
        bool nullInput = false;
        bool nullOutput = false;
    };
    const Case cases[] = {
        {32, 48, true},
        {32, 32, false},
        {32, 47, false},
        {32, 64, false},
        {100, 112, true},
        {100, 100, false},
        {100, 128, false},
        {1, 16, true},
        {15, 16, true},
        {16, 32, true},
        {16, 16, false},
        {0, 16, false},
        {32, 0, false},
        {32, 48, false, true, false},
        {32, 48, false, false, true},
        // Lengths the 32-bit block count cannot take.
        {0x7FFFFFF0, 0x80000000, false},
        {0x100000020, 0x100000030, false},
    };
    const KeyAndIv key = LanguageKey();
    std::mt19937 random(0x1A9);
    const Bytes input = cipher_oracle::RandomBytes(random, 128);
    for (const Case& c : cases) {
        const std::string where = "L " + std::to_string(c.length) + " N " + std::to_string(c.outputSize);
        Bytes output(128, kUntouched);
        const bool result = DecryptLanguageData(c.nullInput ? nullptr : input.data(), c.length,
                                                c.nullOutput ? nullptr : output.data(), c.outputSize);
        ASSERT_EQ(result, c.accepted) << where;
        Bytes expected(128, kUntouched);
        if (c.accepted) {
            const Bytes padded = PaddedToBlocks(Bytes(input.begin(), input.begin() + c.length));
            const Bytes plain = cipher_oracle::Aes256Cbc(key.key.data(), key.iv.data(), padded, false);
            std::copy(plain.begin(), plain.end(), expected.begin());
        }
        EXPECT_EQ(output, expected) << where;
    }
}

// A language file is the text, padded by the same rule, enciphered with the
// language key. Deciphering gives the padded text back, followed by one more
// block: the decipherment of the pad block added to a whole-block input.
TEST(DecryptLanguageData, RoundTripOfEncipheredText) {
    const KeyAndIv key = LanguageKey();
    for (const std::size_t textLength : {0, 1, 15, 16, 40, 100}) {
        Bytes text(textLength);
        for (std::size_t i = 0; i < textLength; ++i) {
            text[i] = static_cast<std::uint8_t>('a' + i % 26);
        }
        const Bytes padded = PaddedToBlocks(text);
        const Bytes file = cipher_oracle::Aes256Cbc(key.key.data(), key.iv.data(), padded, true);

        Bytes output(file.size() + kAesBlockSize);
        ASSERT_TRUE(DecryptLanguageData(file.data(), file.size(), output.data(), output.size()));
        EXPECT_EQ(Bytes(output.begin(), output.begin() + padded.size()), padded) << "text length " << textLength;
    }
}

}  // namespace
}  // namespace settings
