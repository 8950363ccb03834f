// The AES-256 block cipher (FIPS-197): 32-byte key, 16-byte blocks, 14 rounds.
// Deciphering uses the equivalent inverse cipher, so both directions run on
// 32-bit round tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace settings {

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;
inline constexpr int kAes256Rounds = 14;
inline constexpr std::size_t kAes256RoundKeyWords = 4 * (kAes256Rounds + 1);
static_assert(kAes256RoundKeyWords == 60);

struct AesKeySchedule {
    std::array<std::uint32_t, kAes256RoundKeyWords> encipherKeys;
    // Round keys of the equivalent inverse cipher: the encipher keys in
    // reverse round order, InvMixColumns applied to the middle rounds.
    std::array<std::uint32_t, kAes256RoundKeyWords> decipherKeys;
    int rounds;
};

AesKeySchedule BuildAesKeySchedule(const std::uint8_t key[kAesKeySize]);

// `input` and `output` may be the same block.
void AesEncipherBlock(const AesKeySchedule& schedule, const std::uint8_t input[kAesBlockSize],
                      std::uint8_t output[kAesBlockSize]);
void AesDecipherBlock(const AesKeySchedule& schedule, const std::uint8_t input[kAesBlockSize],
                      std::uint8_t output[kAesBlockSize]);

}  // namespace settings
