// The core driver module's one export: the entry a graphics engine calls
// first, after loading the module its spooler's driver record names, to
// get the driver's function table, through which it makes devices.
#include <vector>

#include "hosts/ps-driver/engine_entries.h"
#include "winapi/gdi_driver.h"

namespace {

// The engine keeps the table's address, so the table lives as long as the
// module.
std::vector<DRVFN>& FunctionTable() {
    static std::vector<DRVFN> table = psdriver::EngineFunctionTable();
    return table;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] BOOL DrvEnableDriver(ULONG engineVersion, ULONG size, DRVENABLEDATA* data) {
    if (engineVersion < DDI_DRIVER_VERSION_NT5 || data == nullptr || size < sizeof(DRVENABLEDATA)) return FALSE;
    std::vector<DRVFN>& table = FunctionTable();
    data->iDriverVersion = DDI_DRIVER_VERSION_NT5;
    data->c = static_cast<ULONG>(table.size());
    data->pdrvfn = table.data();
    return TRUE;
}

}  // extern "C"
