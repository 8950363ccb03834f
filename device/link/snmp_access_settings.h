// The current user's SNMP access to the device, as the user's configuration
// holds it: version 1 with a read community, or version 3 with a user,
// passwords, security level and context. Read again before every exchange,
// so a change made on the Options page applies to the next request.
#pragma once

#include <cstdint>

namespace device {

inline constexpr char16_t kSnmpVersionValue[] = u"SnmpVersion";
inline constexpr char16_t kSnmpSecurityLevelValue[] = u"SnmpSecurityLevel";
inline constexpr char16_t kSnmpAuthPwValue[] = u"SnmpAuthPw";
inline constexpr char16_t kSnmpPrivPwValue[] = u"SnmpPrivPw";
inline constexpr char16_t kSnmpCommunityValue[] = u"SnmpCommunity";
inline constexpr char16_t kSnmpReadUserNameValue[] = u"SnmpReadUserName";
inline constexpr char16_t kSnmpContextNameValue[] = u"SnmpContextName";

// SNMP version: 0 community-based (version 1), 1 version 3; any other
// value makes every SNMP operation fail.
inline constexpr std::uint8_t kSnmpVersionCommunity = 0;
inline constexpr std::uint8_t kSnmpVersionUser = 1;

// Security level: 0 no authentication, 1 authentication, 2 authentication
// and privacy.
inline constexpr std::uint8_t kSnmpLevelNoAuth = 0;
inline constexpr std::uint8_t kSnmpLevelAuth = 1;
inline constexpr std::uint8_t kSnmpLevelAuthPriv = 2;

// Texts are NUL-terminated and cut to their arrays.
struct SnmpAccessSettings {
    char snmpAuthPw[33] = {};
    char snmpPrivPw[33] = {};
    std::uint8_t snmpSecurityLevel = kSnmpLevelAuthPriv;
    char snmpContextName[64] = {};
    char snmpUserName[33] = {};
    char snmpCommunity[16] = {};
    std::uint8_t snmpVersion = kSnmpVersionCommunity;
};

// Version 1, community "public", user "initial", no context, security
// level 2 and the device family's factory passwords.
SnmpAccessSettings DefaultSnmpAccessSettings();

// The user's configuration, each missing value at its default; numbers cut
// to their low eight bits.
SnmpAccessSettings ReadSnmpAccessSettings();

// Writes each value that differs from its default (the passwords and the
// community protected; a plain stored value still reads as itself)
// and deletes each that equals it. False when a value could not be written.
bool StoreSnmpAccessSettings(const SnmpAccessSettings& settings);

}  // namespace device
