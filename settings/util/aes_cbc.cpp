/*
 * Chains the AES block functions over a buffer. AesCbcCipher checks its arguments, builds the key
 * schedule and copies the IV into a local chain block. EncipherChain or DecipherChain then carries
 * that block from one step to the next, and the schedule and chain are wiped at the end.
 */
#include "settings/util/aes_cbc.h"

#include <string.h>

#include <array>
#include <cstring>

namespace settings {
namespace {

using Block = std::array<std::uint8_t, kAesBlockSize>;

void XorInto(Block& target, const std::uint8_t* other) {
    for (std::size_t i = 0; i < kAesBlockSize; ++i) {
        target[i] ^= other[i];
    }
}

void EncipherChain(const AesKeySchedule& schedule, const std::uint8_t* input, std::uint8_t* output,
                   std::uint64_t blockCount, Block& chain) {
    for (std::uint64_t b = 0; b < blockCount; ++b) {
        // On entry `chain` is the previous cipher block, or the IV for the first; after
        // enciphering in place it is the link for the next.
        XorInto(chain, input + b * kAesBlockSize);
        AesEncipherBlock(schedule, chain.data(), chain.data());
        std::memcpy(output + b * kAesBlockSize, chain.data(), kAesBlockSize);
    }
}

void DecipherChain(const AesKeySchedule& schedule, const std::uint8_t* input, std::uint8_t* output,
                   std::uint64_t blockCount, Block& chain) {
    for (std::uint64_t b = 0; b < blockCount; ++b) {
        // Read the cipher block before writing, so that deciphering in place works.
        Block cipherBlock;
        std::memcpy(cipherBlock.data(), input + b * kAesBlockSize, kAesBlockSize);
        Block plainBlock;
        AesDecipherBlock(schedule, cipherBlock.data(), plainBlock.data());
        XorInto(plainBlock, chain.data());
        std::memcpy(output + b * kAesBlockSize, plainBlock.data(), kAesBlockSize);
        // The next link is the cipher block, not the plain one, and may replace the old link only
        // after the XOR above has used it.
        chain = cipherBlock;
    }
}

}  // namespace

std::uint64_t AesCbcProcessedSize(std::int32_t length) {
    if (length < 0) {
        return 0;
    }
    // Lengths 0 to 15 give 16 bytes and length 16 gives 32. No padding is added here, so the
    // caller's input must already hold the bytes that fill the last block.
    const std::uint64_t blockCount = (static_cast<std::uint64_t>(length) + kAesBlockSize) / kAesBlockSize;
    return blockCount * kAesBlockSize;
}

bool AesCbcCipher(const std::uint8_t* input, std::size_t inputCapacity, std::int32_t length, std::uint8_t* output,
                  std::size_t outputCapacity, const std::uint8_t key[kAesKeySize], const std::uint8_t iv[kAesBlockSize],
                  std::uint32_t mode) {
    if (mode != kAesCbcEncipher && mode != kAesCbcDecipher) {
        return false;
    }
    if (length < 0 || input == nullptr || output == nullptr || key == nullptr || iv == nullptr) {
        return false;
    }
    const std::uint64_t size = AesCbcProcessedSize(length);
    if (size > inputCapacity || size > outputCapacity) {
        return false;
    }

    AesKeySchedule schedule = BuildAesKeySchedule(key);
    Block chain;
    std::memcpy(chain.data(), iv, kAesBlockSize);
    const std::uint64_t blockCount = size / kAesBlockSize;
    if (mode == kAesCbcEncipher) {
        EncipherChain(schedule, input, output, blockCount, chain);
    } else {
        DecipherChain(schedule, input, output, blockCount, chain);
    }
    // explicit_bzero is used because a plain memset on locals about to go out of scope may be
    // optimized away.
    explicit_bzero(&schedule, sizeof schedule);
    explicit_bzero(chain.data(), chain.size());
    return true;
}

}  // namespace settings
