// When the SNMPv3 password entries of the Options page can be used: the
// authentication password from security level Auth on, the privacy
// password only at AuthPriv. Plain C++.
#pragma once

#include <cstdint>

namespace kestrum {

enum class SnmpPassword { Authentication, Privacy };

// The change flag the entry takes at the level: enabled (0x80) or
// disabled (0x20).
int SnmpPasswordStateFlags(SnmpPassword password, std::uint8_t securityLevel);

}  // namespace kestrum
