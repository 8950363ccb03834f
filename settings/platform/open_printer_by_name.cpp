// OpenPrinterByName of printer_handle.h: opens a printer by its name, with or without the use access.
#include <string_view>

#include "settings/platform/local_printers.h"
#include "settings/platform/printer_handle.h"
#include "winapi/kernel.h"

namespace settings {

HANDLE OpenPrinterByName(const char16_t* printerName, bool useAccess) {
    if (printerName == nullptr) return nullptr;
    DWORD lastError = ERROR_SUCCESS;
    HANDLE printer = OpenPrinterNamed(printerName, useAccess, lastError);
    if (printer == nullptr) {
        const std::u16string_view wanted(printerName);
        for (const std::u16string& name : LocalPrinterNames()) {
            if (!name.starts_with(wanted) || name == wanted) continue;
            printer = OpenPrinterNamed(name.c_str(), useAccess, lastError);
            if (printer != nullptr) break;
        }
    }
    SetLastError(lastError);
    return printer;
}

}  // namespace settings
