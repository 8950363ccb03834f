// What a printer handle stands for: a printer of a machine root and the
// rights the handle was opened with.
#pragma once

#include <memory>
#include <string>

#include "handles/handle_table.h"
#include "machine/machine_layout.h"
#include "winapi/machine_root.h"
#include "winapi/spooler.h"

namespace winapi {

class PrinterObject : public KernelObject {
public:
    PrinterObject(MachineLayout layout, std::u16string name, ACCESS_MASK granted)
        : layout(std::move(layout)), name(std::move(name)), granted(granted) {}

    bool Allows(ACCESS_MASK rights) const { return (granted & rights) == rights; }
    bool ClosesWithCloseHandle() const override { return false; }

    const MachineLayout layout;
    const std::u16string name;  // as the printer store spells it
    const ACCESS_MASK granted;
};

// ERROR_INVALID_HANDLE for a handle that is no printer.
DWORD FindPrinterObject(HANDLE handle, std::shared_ptr<PrinterObject>& printer);

// The specific rights a desired access stands for (generic rights mapped,
// 0 meaning PRINTER_ACCESS_USE), and the grant a user needs for them.
ACCESS_MASK MapPrinterAccess(ACCESS_MASK desired);
PrinterUserAccess AccessNeededFor(ACCESS_MASK rights);

}  // namespace winapi
