// The port monitors this spooler knows and the local ports every machine
// has from the start.
#pragma once

#include <string_view>

#include "machine/machine_layout.h"

namespace winapi {

// Adds the built-in monitors and ports that the root's stores lack.
DWORD SeedBuiltinPorts(const MachineLayout& layout);

// Installs the known monitor of that name when the machine lacks it (the
// WSD monitor comes with its first port); nothing for another name.
DWORD InstallKnownMonitor(const MachineLayout& layout, std::u16string_view monitorName);

}  // namespace winapi
