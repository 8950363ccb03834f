// Laying out a machine root: its folders, and once per root the state a
// fresh Windows installation has (built-in forms, well-known registry
// values).
#pragma once

#include "machine/machine_layout.h"

namespace winapi {

// Safe to run from several processes at once; what exists is kept.
DWORD PrepareLayoutOnce(const MachineLayout& layout);

}  // namespace winapi
