// The current user's grant on each printer, set by the tools that set a
// machine up.
#include "spooler/printers/printer_records.h"
#include "store/store_file.h"
#include "winapi/kernel.h"
#include "winapi/machine_root.h"

namespace winapi {

DWORD SetPrinterUserAccess(std::u16string_view printerName, PrinterUserAccess access) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    return store::UpdateStore(layout.PrintersStore(), [&](store::KeyTree& tree) {
        // An empty name is never looked up, and a key with an empty path, the tree's root, is not
        // accepted as a printer.
        const store::StoreKey* key = printerName.empty() ? nullptr : tree.FindKey(printerName);
        if (key == nullptr || key->path.empty()) return ERROR_INVALID_PRINTER_NAME;
        // The whole record is loaded, changed and stored again within one update, so the printer's
        // other settings are carried over with the new grant.
        PrinterRecord printer = LoadPrinterRecord(*key);
        printer.access = access;
        StorePrinterRecord(tree, printer);
        return ERROR_SUCCESS;
    });
}

DWORD GetPrinterUserAccess(std::u16string_view printerName, PrinterUserAccess& access) {
    MachineLayout layout;
    if (const DWORD error = OpenMachineLayout(layout)) return error;
    PrinterRecord printer;
    if (const DWORD error = ReadPrinterRecord(layout, printerName, printer)) return error;
    // Reached only when the record was read, so on failure the caller's access keeps its value.
    access = printer.access;
    return ERROR_SUCCESS;
}

}  // namespace winapi
