// Key and IV of the two ciphered uses, derived by SHA-256 from the key
// material of the build settings. Derived afresh for every use and never
// stored; callers clear them when done.
#pragma once

#include <cstdint>

#include "settings/util/aes_block.h"

namespace settings {

// Secret texts sent to the device.
void DerivePasswordKey(std::uint8_t key[kAesKeySize], std::uint8_t iv[kAesBlockSize]);

// The language file.
void DeriveLanguageKey(std::uint8_t key[kAesKeySize], std::uint8_t iv[kAesBlockSize]);

}  // namespace settings
