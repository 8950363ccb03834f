// The registry values a fresh machine root starts with.
#pragma once

#include "machine/machine_layout.h"

namespace winapi {

// The value "Common AppData" of the Explorer's "Shell Folders" key under
// HKEY_LOCAL_MACHINE: the root's common application-data folder.
// Existing values are kept.
DWORD SeedWellKnownRegistryValues(const MachineLayout& layout);

}  // namespace winapi
