// Setting up the ports of the machine's port monitors.
#include "winapi/port_monitors.h"

#include "machine/machine_layout.h"
#include "spooler/port_records.h"
#include "store/store_file.h"
#include "winapi/kernel.h"

namespace winapi {

namespace {

// Port names are keys of the port store, so they cannot hold its separator.
bool IsPortName(std::u16string_view name) { return !name.empty() && name.find(u'\\') == std::u16string_view::npos; }

// The name is checked before the machine's layout is opened, so a bad one touches no store.
DWORD StorePort(const PortRecord& port) {
    if (!IsPortName(port.name)) return ERROR_INVALID_PARAMETER;
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        StorePortRecord(tree, port);
        return ERROR_SUCCESS;
    });
}

}  // namespace

// Fills in only what belongs to this kind of port; pnpxId stays empty.
DWORD SetStandardTcpIpPort(std::u16string_view portName, const StandardTcpIpPort& port) {
    PortRecord record;
    record.name = portName;
    record.monitor = PortMonitor::StandardTcpIp;
    record.tcpIp = port;
    return StorePort(record);
}

DWORD SetWsdPort(std::u16string_view portName, std::u16string_view pnpxId) {
    PortRecord record;
    record.name = portName;
    record.monitor = PortMonitor::Wsd;
    record.pnpxId = pnpxId;
    return StorePort(record);
}

DWORD DeleteMonitorPort(std::u16string_view portName) {
    // No stored port can have such a name, so the answer is the one for a missing port, not the
    // invalid parameter that StorePort gives.
    if (!IsPortName(portName)) return ERROR_UNKNOWN_PORT;
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    return store::UpdateStore(layout.PortsStore(), [&](store::KeyTree& tree) {
        // DeleteKey tells whether there was a key to delete, which separates a deleted port from
        // an unknown one.
        return tree.DeleteKey(portName) ? ERROR_SUCCESS : ERROR_UNKNOWN_PORT;
    });
}

// Leaves port untouched unless it succeeds.
DWORD ReadPortRecord(const MachineLayout& layout, std::u16string_view portName, PortRecord& port) {
    if (!IsPortName(portName)) return ERROR_UNKNOWN_PORT;
    store::KeyTree tree;
    if (const DWORD error = store::ReadStore(layout.PortsStore(), tree)) return error;
    const store::StoreKey* key = tree.FindKey(portName);
    // A missing key and a key without a port of a known monitor both end as no record, and so as
    // the same error below.
    std::optional<PortRecord> record = key != nullptr ? LoadPortRecord(*key) : std::nullopt;
    if (!record) return ERROR_UNKNOWN_PORT;
    port = std::move(*record);
    return ERROR_SUCCESS;
}

}  // namespace winapi
