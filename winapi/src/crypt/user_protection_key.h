// The current user's protection key: 32 random bytes in a file of mode
// 0600 under the machine root, made once (atomically, so that processes
// racing to make it agree on one key) and read on every use.
#pragma once

#include <array>
#include <cstddef>

#include "winapi/types.h"

namespace winapi::crypt {

inline constexpr std::size_t kProtectionKeySize = 32;

// Wipes itself when it goes.
struct ProtectionKey {
    std::array<unsigned char, kProtectionKeySize> bytes{};
    ProtectionKey() = default;
    ProtectionKey(const ProtectionKey&) = delete;
    ProtectionKey& operator=(const ProtectionKey&) = delete;
    ~ProtectionKey();
};

// ERROR_SUCCESS with the key; ERROR_ACCESS_DENIED when the file is not a
// regular file of the user's own that only the user can read,
// ERROR_INVALID_DATA when it is not 32 bytes long, other Windows errors
// when the machine root or the file cannot be had.
DWORD LoadUserProtectionKey(ProtectionKey& key);

}  // namespace winapi::crypt
