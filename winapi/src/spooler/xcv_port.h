// A port monitor's handle on one port, as OpenPrinterW(",XcvPort name")
// opens it and XcvDataW uses it.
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

// The port that a printer name of the form ",XcvPort name" opens; nothing
// for any other name.
std::optional<std::u16string_view> XcvPortOfName(std::u16string_view printerName);

// Opens the monitor of a port of the machine: ERROR_INVALID_PRINTER_NAME
// for a port the machine does not have.
DWORD OpenXcvPort(std::u16string_view portName, HANDLE& handle);

}  // namespace winapi
