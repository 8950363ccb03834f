/*
 * Derives two AES key and IV pairs from the build's key material. DerivePasswordKey reorders a
 * table into a work buffer, while DeriveLanguageKey fills one with a number sequence followed by a
 * fixed block. Each passes two equal parts of its buffer to HashIntoKeyAndIv and then wipes it.
 * Nothing is kept between calls, so the same material yields the same pair again.
 */
#include "settings/util/cipher_keys.h"

#include <string.h>

#include <array>
#include <cstring>

#include "settings/util/build_settings.h"
#include "settings/util/sha256.h"

namespace settings {
namespace {

constexpr std::size_t kPasswordWorkSize = 20;
constexpr std::size_t kPasswordHalfSize = kPasswordWorkSize / 2;

constexpr std::size_t kLanguageStepCount = 20;
// The start value and 20 successors at two bytes each, 42 bytes in all.
constexpr std::size_t kLanguageValuesSize = 2 * (kLanguageStepCount + 1);
constexpr std::size_t kLanguageWorkSize = 84;
static_assert(kLanguageValuesSize == 42);
// Both halves must be 42 bytes because HashIntoKeyAndIv takes a single size for its two parts.
static_assert(kLanguageValuesSize + std::tuple_size_v<decltype(LanguageKeyMaterial::block)> == kLanguageWorkSize);
static_assert(std::tuple_size_v<decltype(PasswordKeyMaterial::table)> == kPasswordWorkSize);
static_assert(kAesBlockSize <= kSha256DigestSize && kAesKeySize == kSha256DigestSize);

// key = digest of the first part, IV = first 16 bytes of the digest of the second.
void HashIntoKeyAndIv(const std::uint8_t* keyPart, const std::uint8_t* ivPart, std::uint32_t partSize,
                      std::uint8_t* key, std::uint8_t* iv) {
    Sha256(keyPart, partSize, key);
    // The digest needs a buffer of its own, since `iv` has room for only half of its 32 bytes.
    std::array<std::uint8_t, kSha256DigestSize> ivDigest;
    Sha256(ivPart, partSize, ivDigest.data());
    std::memcpy(iv, ivDigest.data(), kAesBlockSize);
    explicit_bzero(ivDigest.data(), ivDigest.size());
}

// A fixed byte order keeps the hashed bytes, and with them the key, the same on every host.
void StoreBigEndian16(std::uint16_t value, std::uint8_t* p) {
    p[0] = static_cast<std::uint8_t>(value >> 8);
    p[1] = static_cast<std::uint8_t>(value);
}

std::uint16_t LoadBigEndian16(const std::uint8_t* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

std::uint16_t NextLanguageValue(std::uint16_t value, const LanguageKeyMaterial& material) {
    // Widened to 64 bits, where the largest product plus addend stays below 2^48 and cannot
    // overflow.
    std::uint64_t step = std::uint64_t{value} * material.multiplier + material.addend;
    // A modulus of 0 means no reduction: the result is cut to 16 bits anyway.
    if (material.modulus != 0) {
        step %= material.modulus;
    }
    // A step of 0 wraps around to 0xFFFF.
    return static_cast<std::uint16_t>(step - 1);
}

}  // namespace

void DerivePasswordKey(std::uint8_t key[kAesKeySize], std::uint8_t iv[kAesBlockSize]) {
    const PasswordKeyMaterial& material = GetBuildSettings().passwordKey;
    std::array<std::uint8_t, kPasswordWorkSize> work{};
    // `order` gives destinations, not sources: if order[0] were 5, table[0] would go to work[5].
    for (std::size_t i = 0; i < kPasswordWorkSize; ++i) {
        // The configuration checks that the order is a permutation of 0..19.
        work[material.order[i] % kPasswordWorkSize] = material.table[i];
    }
    HashIntoKeyAndIv(work.data(), work.data() + kPasswordHalfSize, kPasswordHalfSize, key, iv);
    explicit_bzero(work.data(), work.size());
}

void DeriveLanguageKey(std::uint8_t key[kAesKeySize], std::uint8_t iv[kAesBlockSize]) {
    const LanguageKeyMaterial& material = GetBuildSettings().languageKey;
    std::array<std::uint8_t, kLanguageWorkSize> work{};
    StoreBigEndian16(material.start, work.data());
    for (std::size_t k = 1; k <= kLanguageStepCount; ++k) {
        // Each value is computed from the one stored just before it, so the steps must run in
        // ascending order; the last fills bytes 40 and 41.
        const std::uint16_t previous = LoadBigEndian16(work.data() + 2 * k - 2);
        StoreBigEndian16(NextLanguageValue(previous, material), work.data() + 2 * k);
    }
    // Fills bytes 42 to 83, the part that becomes the IV.
    std::memcpy(work.data() + kLanguageValuesSize, material.block.data(), material.block.size());
    HashIntoKeyAndIv(work.data(), work.data() + kLanguageValuesSize, kLanguageValuesSize, key, iv);
    explicit_bzero(work.data(), work.size());
}

}  // namespace settings
