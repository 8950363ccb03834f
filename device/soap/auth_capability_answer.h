// The answer of the capability operation: which authentication and account
// tracking the device demands, and its authentication servers.
#pragma once

#include <cstdint>
#include <string>

#include "settings/lists/authentication/device_auth_capability.h"

namespace device {

// Writes the answer into the capability. The relay-screen reload flag is
// set when a relay server's login screen must be loaded (again). False for
// an answer without "Ack" or without the kinds, and for an external server
// without a usable server entry; fields stored before such a failure stay.
bool ApplyAuthCapabilityAnswer(const std::u16string& answer, settings::DeviceAuthCapability& capability,
                               std::uint8_t& relayScreenReload);

}  // namespace device
