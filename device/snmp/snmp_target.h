// Where one SNMP operation goes and how it identifies itself: a UDP
// address, version 1 or 2c with a community, or version 3 with a user of the
// user-based security model (HMAC-MD5 authentication, DES privacy), and
// the time-out and retries of each request.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace device::snmp {

enum class SnmpCommunityVersion { V1, V2c };

struct SnmpCommunityAccess {
    std::string community;
    SnmpCommunityVersion version = SnmpCommunityVersion::V1;
};

enum class SnmpSecurityLevel {
    NoAuthNoPriv,
    AuthNoPriv,
    AuthPriv,
};

struct SnmpUserAccess {
    std::string userName;  // also the security name
    std::string authPassword;
    std::string privPassword;
    SnmpSecurityLevel securityLevel = SnmpSecurityLevel::AuthPriv;
    std::string contextName;
};

struct SnmpTarget {
    // "host:port", "a.b.c.d:port" or "[IPv6 literal]:port".
    std::string address;
    std::variant<SnmpCommunityAccess, SnmpUserAccess> access;
    std::uint32_t timeoutHundredths = 100;  // per attempt, in 1/100 s
    std::uint32_t retries = 0;              // attempts after the first
};

// Whether the address is a bracketed IPv6 literal.
bool TargetIsIpv6(const SnmpTarget& target);

}  // namespace device::snmp
