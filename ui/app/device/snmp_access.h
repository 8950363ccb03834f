// How the device link reaches the device over SNMP: the per-user settings
// as narrow, terminated texts of the widths the SNMP session takes.
#pragma once

#include <cstdint>

namespace kestrum {

inline constexpr std::uint8_t kDefaultSnmpSecurityLevel = 2;  // authentication and privacy

struct SnmpAccess {
    char authPassword[33] = {};
    char privPassword[33] = {};
    std::uint8_t securityLevel = kDefaultSnmpSecurityLevel;
    char contextName[64] = {};
    char userName[33] = {};
    char community[16] = {};
    std::uint8_t version = 0;  // 0 SNMPv1/v2c, 1 SNMPv3
};

}  // namespace kestrum
