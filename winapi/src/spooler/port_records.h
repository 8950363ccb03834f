// A port as the port store keeps it: one key per port, the monitor that
// serves it and that monitor's configuration of it.
#pragma once

#include <optional>
#include <string>

#include "machine/machine_layout.h"
#include "store/key_tree.h"
#include "winapi/port_monitors.h"

namespace winapi {

enum class PortMonitor : DWORD {
    StandardTcpIp = 1,
    Wsd = 2,
};

struct PortRecord {
    std::u16string name;
    PortMonitor monitor = PortMonitor::StandardTcpIp;
    StandardTcpIpPort tcpIp;  // a Standard TCP/IP port's configuration
    std::u16string pnpxId;    // a WSD port's device
};

void StorePortRecord(store::KeyTree& tree, const PortRecord& port);
// Nothing when the key holds no port of a known monitor.
std::optional<PortRecord> LoadPortRecord(const store::StoreKey& key);

// ERROR_UNKNOWN_PORT when the machine has no such port.
DWORD ReadPortRecord(const MachineLayout& layout, std::u16string_view portName, PortRecord& port);

}  // namespace winapi
