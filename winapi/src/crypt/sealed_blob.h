// The byte form of a protected blob and its AES-256-GCM seal.
//
//   offset  size  content
//        0     4  "WPB1"
//        4    12  nonce, random per blob
//       16    16  authentication tag
//       32     n  the sealed payload
//
// The magic and the caller's entropy are authenticated with the payload,
// so a blob opens only with the key and the entropy it was sealed with.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "crypt/user_protection_key.h"

namespace winapi::crypt {

inline constexpr std::size_t kBlobMagicOffset = 0;
inline constexpr std::size_t kBlobMagicSize = 4;
inline constexpr std::size_t kBlobNonceOffset = 4;
inline constexpr std::size_t kBlobNonceSize = 12;
inline constexpr std::size_t kBlobTagOffset = 16;
inline constexpr std::size_t kBlobTagSize = 16;
inline constexpr std::size_t kBlobPayloadOffset = 32;

static_assert(kBlobNonceOffset == kBlobMagicOffset + kBlobMagicSize);
static_assert(kBlobTagOffset == kBlobNonceOffset + kBlobNonceSize);
static_assert(kBlobPayloadOffset == kBlobTagOffset + kBlobTagSize);

std::optional<std::vector<unsigned char>> SealBlob(const ProtectionKey& key, std::span<const unsigned char> payload,
                                                   std::span<const unsigned char> entropy);
// Nothing when the bytes are no blob, or do not open with this key and entropy.
std::optional<std::vector<unsigned char>> OpenBlob(const ProtectionKey& key, std::span<const unsigned char> blob,
                                                   std::span<const unsigned char> entropy);

}  // namespace winapi::crypt
