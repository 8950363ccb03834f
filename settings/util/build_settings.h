// Values fixed per deployment at configure time (see cmake/BuildSettings.cmake).
// They are secrets or key material: read them only through these accessors and
// never write them to a log or a user-visible text.
#pragma once

#include <array>
#include <cstdint>

namespace settings {

struct PasswordKeyMaterial {
    std::array<std::uint8_t, 20> table;
    std::array<std::uint8_t, 20> order;  // a permutation of 0..19
};

struct LanguageKeyMaterial {
    std::uint16_t start;
    std::uint32_t multiplier;
    std::uint32_t addend;
    std::uint32_t modulus;
    std::array<std::uint8_t, 42> block;
};

struct BuildSettings {
    const char* defaultPasswordText;  // at most 8 bytes, fits the 9-byte fields
    PasswordKeyMaterial passwordKey;
    LanguageKeyMaterial languageKey;
    // The device family's factory SNMPv3 passwords, used while the user
    // has stored none of their own (8 to 32 bytes each).
    const char* snmpDefaultAuthPassword;
    const char* snmpDefaultPrivPassword;
};

const BuildSettings& GetBuildSettings();

}  // namespace settings
