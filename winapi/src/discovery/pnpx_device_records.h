// The PnP-X devices as their store keeps them: one key per device, in the
// order they were added, with its identifier and its addresses.
#pragma once

#include <vector>

#include "machine/machine_layout.h"
#include "winapi/function_discovery.h"

namespace winapi {

DWORD ReadPnpxDevices(const MachineLayout& layout, std::vector<PnpxDevice>& devices);

}  // namespace winapi
