// The ports the installer adds: Standard TCP/IP ports through the port
// monitor's transceive calls and local ports, each through the function
// of the system folder's "winspool.drv", loaded for that one call.
#pragma once

#include <string>
#include <string_view>

#include "installer/wizard/wizard_state.h"
#include "winapi/spooler.h"

namespace installer {

// The monitor's configuration of the port of that name; false when the
// port does not open or the transceive call cannot be had or fails.
bool ReadTcpIpPortConfig(const std::u16string& portName, PORT_DATA_1& record);

// Picks the port of the host among the base name and its suffixes 1..9999
// (a port of that name serving the same device is reused) and has the
// monitor behind `monitor` add it, raw TCP on 9100. `portName` gets the
// name; when "XcvDataW" cannot be had nothing is added. Returns 0, the
// error or status of a refused "AddPort", or ERROR_ALREADY_EXISTS when
// every name is taken by ports of other devices.
DWORD CreateTcpIpPort(std::u16string_view base, const ConnectionGroup& connection, HANDLE monitor,
                      std::u16string& portName);

// A port of the "Local Port" monitor; false when it was not added.
bool AddLocalPort(const std::u16string& portName);

}  // namespace installer
