// Ports and port monitors as the spooler keeps them: one key per port with
// its monitor, description and type and what its monitor keeps of it (a
// Standard TCP/IP port's configuration, a WSD port's device), one key per
// monitor with its file, each store in the order the entries were added.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_layout.h"
#include "store/key_tree.h"
#include "winapi/port_monitors.h"
#include "winapi/spooler.h"

namespace winapi {

// The monitors whose ports this spooler knows, by the names EnumPortsW and
// EnumMonitorsW report.
inline constexpr char16_t kLocalPortMonitor[] = u"Local Port";
inline constexpr char16_t kStandardTcpIpMonitor[] = u"Standard TCP/IP Port";
inline constexpr char16_t kWsdMonitor[] = u"WSD Port";

// A network monitor's port writes to a device on the network.
inline constexpr DWORD kNetworkPortType = PORT_TYPE_WRITE | PORT_TYPE_NET_ATTACHED;

struct PortRecord {
    std::u16string name;
    std::u16string monitorName;
    std::u16string description;
    DWORD portType = PORT_TYPE_WRITE;
    StandardTcpIpPort tcpIp;  // kept for a port of the Standard TCP/IP monitor
    std::u16string pnpxId;    // kept for a port of the WSD monitor
};

struct MonitorRecord {
    std::u16string name;
    std::u16string dllName;
};

// A port of the monitor, described by the monitor's name.
PortRecord MonitorPortRecord(std::u16string_view name, std::u16string_view monitorName, DWORD portType);

bool IsStandardTcpIpPort(const PortRecord& port);
bool IsWsdPort(const PortRecord& port);

void StorePortRecord(store::KeyTree& tree, const PortRecord& port);
void StoreMonitorRecord(store::KeyTree& tree, const MonitorRecord& monitor);

// Whether a port of that name can be kept: not empty and, written as its
// key, no longer than a key's name may be. A name may hold "\".
bool IsStorablePortName(std::u16string_view name);

// Adds the port; ERROR_ALREADY_EXISTS when the machine has a port of that
// name, of whichever monitor, ERROR_INVALID_NAME for a name that cannot be
// kept.
DWORD AddNewPortRecord(const MachineLayout& layout, const PortRecord& port);

DWORD ReadPortRecords(const MachineLayout& layout, std::vector<PortRecord>& ports);
DWORD ReadMonitorRecords(const MachineLayout& layout, std::vector<MonitorRecord>& monitors);
// ERROR_UNKNOWN_PORT when the machine has no such port.
DWORD ReadPortRecord(const MachineLayout& layout, std::u16string_view portName, PortRecord& port);

// Removes every port of the monitor.
DWORD DeletePortRecordsOfMonitor(const MachineLayout& layout, std::u16string_view monitorName);

}  // namespace winapi
