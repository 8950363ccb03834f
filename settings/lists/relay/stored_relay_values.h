// Carrying the relay login values stored in a settings record over into a
// freshly queried relay login screen.
#pragma once

#include "settings/lists/authentication/device_auth_capability.h"
#include "settings/record/core_data.h"

namespace settings {

// True at once unless the record authenticates through a relay server.
// Otherwise, when the record's stored values match the capability's screen in
// number and types, each value's text is stored into the screen's value by
// its type (date and time values are not carried over) and the answer is
// true; on a mismatch the capability stays as queried and the answer is false.
bool ApplyStoredRelayValues(DeviceAuthCapability& capability, const CoreData& record);

}  // namespace settings
