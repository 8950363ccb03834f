// SHA-256 message digest (FIPS 180-4).
#pragma once

#include <cstddef>
#include <cstdint>

namespace settings {

inline constexpr std::size_t kSha256DigestSize = 32;

// Writes the 32-byte digest of `length` bytes to `digest`. A length of 0 gives
// the digest of the empty message; `bytes` may then be null.
void Sha256(const void* bytes, std::uint32_t length, std::uint8_t digest[kSha256DigestSize]);

}  // namespace settings
