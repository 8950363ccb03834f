/*
 * Fills the monitor and port stores with what a machine has from the start, and adds other known
 * monitors on demand. Both work from constant tables and add only what is missing, so they can be
 * repeated without overwriting existing entries.
 */
#include "spooler/ports/builtin_ports.h"

#include "spooler/ports/port_records.h"
#include "store/name_compare.h"
#include "store/store_file.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// A row with builtin false is skipped by the seeding and enters the store only through
// InstallKnownMonitor.
struct KnownMonitor {
    const char16_t* name;
    const char16_t* dllName;
    bool builtin;  // on every machine from the start
};

constexpr KnownMonitor kKnownMonitors[] = {
    {kLocalPortMonitor, u"localspl.dll", true},
    {kStandardTcpIpMonitor, u"tcpmon.dll", true},
    {kWsdMonitor, u"wsdmon.dll", false},
};

struct BuiltinPort {
    const char16_t* name;
    DWORD portType;
};

constexpr DWORD kDevicePortType = PORT_TYPE_WRITE | PORT_TYPE_READ;

constexpr BuiltinPort kBuiltinPorts[] = {
    {u"LPT1:", kDevicePortType}, {u"LPT2:", kDevicePortType}, {u"LPT3:", kDevicePortType}, {u"COM1:", kDevicePortType},
    {u"COM2:", kDevicePortType}, {u"COM3:", kDevicePortType}, {u"COM4:", kDevicePortType}, {u"FILE:", PORT_TYPE_WRITE},
};

// An existing monitor keeps its stored DLL name, even if it differs from the table's.
void AddMissingMonitor(store::KeyTree& tree, const KnownMonitor& monitor) {
    if (tree.FindKey(monitor.name) == nullptr) StoreMonitorRecord(tree, {monitor.name, monitor.dllName});
}

}  // namespace

DWORD SeedBuiltinPorts(const MachineLayout& layout) {
    // Monitors come first, so a failure here leaves no new ports whose monitor was never stored.
    const DWORD error = store::UpdateStore(layout.MonitorsStore(), [](store::KeyTree& tree) {
        for (const KnownMonitor& monitor : kKnownMonitors) {
            if (monitor.builtin) AddMissingMonitor(tree, monitor);
        }
        return ERROR_SUCCESS;
    });
    if (error != ERROR_SUCCESS) return error;
    return store::UpdateStore(layout.PortsStore(), [](store::KeyTree& tree) {
        for (const BuiltinPort& port : kBuiltinPorts) {
            // A port already there may have been changed since, so it is left alone.
            if (tree.FindKey(port.name) != nullptr) continue;
            StorePortRecord(tree, MonitorPortRecord(port.name, kLocalPortMonitor, port.portType));
        }
        return ERROR_SUCCESS;
    });
}

DWORD InstallKnownMonitor(const MachineLayout& layout, std::u16string_view monitorName) {
    for (const KnownMonitor& monitor : kKnownMonitors) {
        if (!store::SameName(monitor.name, monitorName)) continue;
        return store::UpdateStore(layout.MonitorsStore(), [&](store::KeyTree& tree) {
            AddMissingMonitor(tree, monitor);
            return ERROR_SUCCESS;
        });
    }
    // An unknown name is no error, so a caller can pass any port's monitor name without checking
    // it first.
    return ERROR_SUCCESS;
}

}  // namespace winapi
