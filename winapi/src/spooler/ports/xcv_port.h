// A port monitor's handle on one port, as OpenPrinterW(",XcvPort name")
// opens it, and on the monitor itself, as OpenPrinterW(",XcvMonitor name")
// opens it; XcvDataW uses both.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "handles/handle_table.h"
#include "machine/machine_layout.h"
#include "winapi/spooler.h"

namespace winapi {

class XcvPortObject : public KernelObject {
public:
    XcvPortObject(MachineLayout layout, std::u16string portName)
        : layout(std::move(layout)), portName(std::move(portName)) {}

    bool ClosesWithCloseHandle() const override { return false; }

    const MachineLayout layout;
    const std::u16string portName;
};

class XcvMonitorObject : public KernelObject {
public:
    XcvMonitorObject(MachineLayout layout, std::u16string monitorName)
        : layout(std::move(layout)), monitorName(std::move(monitorName)) {}

    bool ClosesWithCloseHandle() const override { return false; }

    const MachineLayout layout;
    const std::u16string monitorName;
};

// The port that a printer name of the form ",XcvPort name" opens, and the
// monitor that ",XcvMonitor name" opens; nothing for any other name.
std::optional<std::u16string_view> XcvPortOfName(std::u16string_view printerName);
std::optional<std::u16string_view> XcvMonitorOfName(std::u16string_view printerName);

// Opens the monitor of a port of the machine: ERROR_INVALID_PRINTER_NAME
// for a port the machine does not have.
DWORD OpenXcvPort(std::u16string_view portName, HANDLE& handle);
// Opens an installed monitor: ERROR_INVALID_PRINTER_NAME for a monitor the
// machine does not have.
DWORD OpenXcvMonitor(std::u16string_view monitorName, HANDLE& handle);

}  // namespace winapi
