// AES-256 in cipher block chaining mode over a whole buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/util/aes_block.h"

namespace settings {

inline constexpr std::uint32_t kAesCbcEncipher = 1;
inline constexpr std::uint32_t kAesCbcDecipher = 3;

// Bytes the cipher reads and writes for an unpadded length: one block more
// than the whole blocks in `length`, so (length + 16) / 16 blocks. 0 for a
// negative length.
std::uint64_t AesCbcProcessedSize(std::int32_t length);

// Enciphers (mode kAesCbcEncipher) or deciphers (mode kAesCbcDecipher)
// AesCbcProcessedSize(length) bytes of `input` into `output`, chaining from
// `iv`, which is left unchanged. Returns true when it wrote the output.
// Writes nothing and returns false for any other mode, a negative length, a
// null buffer, or a buffer whose capacity is below the processed size.
// `input` and `output` may be the same buffer.
bool AesCbcCipher(const std::uint8_t* input, std::size_t inputCapacity, std::int32_t length, std::uint8_t* output,
                  std::size_t outputCapacity, const std::uint8_t key[kAesKeySize], const std::uint8_t iv[kAesBlockSize],
                  std::uint32_t mode);

}  // namespace settings
