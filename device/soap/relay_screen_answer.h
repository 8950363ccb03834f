// The answer of the relay-screen operation: the relay server's login
// screen, its id and up to six values.
#pragma once

#include <string>

#include "settings/lists/authentication/device_auth_capability.h"

namespace device {

// Stores the screen's values and id in the capability. True when at least
// one control was read and the screen has an id; the values stay stored
// when only the id is missing.
bool ApplyRelayScreenAnswer(const std::u16string& answer, settings::DeviceAuthCapability& capability);

}  // namespace device
