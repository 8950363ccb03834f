/*
 * Gives callers the machine root's path, lays the root out on request and looks for a damaged
 * store. The path and the damage check work from the environment's root without laying it out.
 */
#include "winapi/machine_root.h"

#include "machine/machine_layout.h"
#include "store/store_file.h"
#include "winapi/kernel.h"
#include "winapi/registry.h"

namespace winapi {

std::string MachineRootPath() { return MachineRootFromEnvironment().string(); }

bool PrepareMachineRoot() {
    MachineLayout layout;
    return OpenMachineLayout(layout) == ERROR_SUCCESS;
}

std::string DamagedMachineStore() {
    const MachineLayout layout{MachineRootFromEnvironment()};
    const std::filesystem::path stores[] = {
        layout.MachineStore(),
        layout.HiveStore(Hive::LocalMachine),
        layout.HiveStore(Hive::CurrentUser),
        layout.PrintersStore(),
        layout.DriversStore(),
        layout.FormsStore(),
        layout.PortsStore(),
        layout.MonitorsStore(),
        layout.PnpxDevicesStore(),
    };
    for (const std::filesystem::path& store : stores) {
        store::KeyTree tree;
        // Only ERROR_BADDB counts as damage; other results are passed over. The first damaged
        // store in list order is returned.
        if (store::ReadStore(store, tree) == ERROR_BADDB) return store.string();
    }
    return {};
}

}  // namespace winapi
