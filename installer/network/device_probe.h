// The short burst of SNMP requests the installer sends a network printer
// before it creates the port: five GETs of one object of the maker's
// private tree, answers neither awaited beyond their time-out nor read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "installer/wizard/wizard_state.h"

namespace installer {

// Where the device's SNMP agent listens.
inline constexpr std::uint16_t kSnmpAgentPort = 161;

// The burst to one host text (a numeric IPv4 address or a host name);
// nothing for an empty text or an IPv6 address, which the probe's IPv4
// session cannot reach. Every failure is silent.
void SendSnmpProbe(const std::string& host, std::uint16_t agentPort = kSnmpAgentPort);

// One burst to each distinct text by which the connection names the host:
// the host name, then the address when it differs, then the typed text
// when it differs from both.
void ProbeHostTexts(std::u16string_view hostName, std::u16string_view address, std::u16string_view typed,
                    std::uint16_t agentPort = kSnmpAgentPort);

// The bursts to the host the connection names.
void ProbeConnection(const ConnectionGroup& connection, std::uint16_t agentPort = kSnmpAgentPort);

}  // namespace installer
