// The ports of the machine's port monitors: Standard TCP/IP ports with
// their configuration, and WSD ports with the PnP-X identifier of their
// device. What OpenPrinterW(",XcvPort ...") and XcvDataW (winapi/spooler.h)
// answer comes from here. They are ports of the spooler like any other:
// EnumPortsW lists them with their monitor, "Standard TCP/IP Port" or
// "WSD Port", as monitor and description, and as type PORT_TYPE_WRITE |
// PORT_TYPE_NET_ATTACHED; a machine's first WSD port installs the WSD
// monitor. The ports are kept in the machine root, so that every process
// of the machine sees the same.
//
// These are this system's own administration functions, for the tools,
// tests and demo that set a machine up; Windows code uses XcvDataW.
#pragma once

#include <string>
#include <string_view>

#include "winapi/spooler.h"
#include "winapi/types.h"

namespace winapi {

// What the Standard TCP/IP monitor reports of one of its ports. Texts
// longer than their PORT_DATA_1 fields are cut to them.
struct StandardTcpIpPort {
    std::u16string hostAddress;  // host name or address; 48 characters
    std::u16string ipAddress;    // 15 characters
    std::u16string queue;        // LPR queue; 32 characters
    std::u16string snmpCommunity = u"public";
    DWORD protocol = PROTOCOL_RAWTCP_TYPE;
    DWORD portNumber = 9100;
    DWORD snmpEnabled = 0;
};

// Adds the port or replaces what it held. Win32 error codes:
// ERROR_INVALID_PARAMETER for an empty name.
DWORD SetStandardTcpIpPort(std::u16string_view portName, const StandardTcpIpPort& port);
DWORD SetWsdPort(std::u16string_view portName, std::u16string_view pnpxId);
// ERROR_UNKNOWN_PORT when the machine has no such port.
DWORD DeleteMonitorPort(std::u16string_view portName);

}  // namespace winapi
