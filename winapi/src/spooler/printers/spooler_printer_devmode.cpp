// Setting a printer's default DEVMODE: the printer-wide one (level 8) or
// the current user's own (level 9).
#include <cstring>

#include "last_error_result.h"
#include "spooler/printers/printer_object.h"
#include "spooler/printers/printer_records.h"
#include "spooler/printers/user_devmode_store.h"
#include "store/store_file.h"
#include "winapi/kernel.h"
#include "winapi/spooler.h"

using namespace winapi;

// Validates everything first, then turns the caller's DEVMODE into a byte vector that either store
// can take.
BOOL SetPrinterW(HANDLE printer, DWORD level, LPBYTE printerInfo, DWORD command) {
    std::shared_ptr<PrinterObject> object;
    if (const DWORD error = FindPrinterObject(printer, object)) return FailWith(error, FALSE);
    if (level != 8 && level != 9) return FailWith(ERROR_INVALID_LEVEL, FALSE);
    if (printerInfo == nullptr || command != 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // Level 9 changes just the calling user's own value, so it needs no right to administer the
    // printer.
    if (level == 8 && !object->Allows(PRINTER_ACCESS_ADMINISTER)) return FailWith(ERROR_ACCESS_DENIED, FALSE);
    PRINTER_INFO_8W info;
    std::memcpy(&info, printerInfo, sizeof info);
    std::vector<BYTE> devMode;
    // A null pDevMode leaves the vector empty, which removes the stored DEVMODE at either level.
    if (info.pDevMode != nullptr) {
        const std::size_t length = DevModeLength(info.pDevMode);
        // Refused here because an empty vector would otherwise pass for a removal.
        if (length == 0) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
        const auto* bytes = reinterpret_cast<const BYTE*>(info.pDevMode);
        devMode.assign(bytes, bytes + length);
    }
    if (level == 9) {
        const DWORD error = WriteUserDevmodeValue(object->name, devMode);
        return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
    }
    const DWORD error = store::UpdateStore(object->layout.PrintersStore(), [&](store::KeyTree& tree) {
        const store::StoreKey* key = tree.FindKey(object->name);
        if (key == nullptr) return ERROR_INVALID_PRINTER_NAME;
        // Loading and storing within one update carries the printer's other fields over from the
        // very tree being changed.
        PrinterRecord record = LoadPrinterRecord(*key);
        record.devMode = devMode;
        StorePrinterRecord(tree, record);
        return ERROR_SUCCESS;
    });
    return error == ERROR_SUCCESS ? TRUE : FailWith(error, FALSE);
}
