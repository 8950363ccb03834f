#include "winapi/machine_root.h"

#include "machine/machine_layout.h"
#include "winapi/kernel.h"

namespace winapi {

std::string MachineRootPath() { return MachineRootFromEnvironment().string(); }

bool PrepareMachineRoot() {
    MachineLayout layout;
    return OpenMachineLayout(layout) == ERROR_SUCCESS;
}

}  // namespace winapi
