// Setting up the ports of the machine's port monitors.
#include "winapi/port_monitors.h"

#include "machine/machine_layout.h"
#include "spooler/ports/builtin_ports.h"
#include "spooler/ports/port_records.h"
#include "spooler/store_records.h"
#include "store/store_file.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// Adds the port or replaces the one of that name; SetStandardTcpIpPort and SetWsdPort both end
// here.
DWORD StorePort(const PortRecord& port) {
    if (!IsRecordName(port.name)) return ERROR_INVALID_PARAMETER;
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    // The monitor goes in before the port, so a failure cannot leave a port whose monitor is
    // missing. If storing the port then fails, the monitor stays installed.
    if (const DWORD error = InstallKnownMonitor(layout, port.monitorName)) return error;
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        StorePortRecord(tree, port);
        return ERROR_SUCCESS;
    });
}

}  // namespace

// The monitor's name set here is what makes StorePortRecord write the tcpIp settings.
DWORD SetStandardTcpIpPort(std::u16string_view portName, const StandardTcpIpPort& port) {
    PortRecord record = MonitorPortRecord(portName, kStandardTcpIpMonitor, kNetworkPortType);
    record.tcpIp = port;
    return StorePort(record);
}

// Likewise, pnpxId is stored only because the record names the WSD monitor.
DWORD SetWsdPort(std::u16string_view portName, std::u16string_view pnpxId) {
    PortRecord record = MonitorPortRecord(portName, kWsdMonitor, kNetworkPortType);
    record.pnpxId = pnpxId;
    return StorePort(record);
}

// Removes only the port; its monitor stays installed even if this was its last one.
DWORD DeleteMonitorPort(std::u16string_view portName) {
    if (!IsRecordName(portName)) return ERROR_UNKNOWN_PORT;
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        return tree.DeleteKey(portName) ? ERROR_SUCCESS : ERROR_UNKNOWN_PORT;
    });
}

}  // namespace winapi
