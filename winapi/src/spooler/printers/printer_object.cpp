/*
 * Resolves printer handles to their objects and turns requested access masks into specific rights
 * and the user grant those rights need.
 */
#include "spooler/printers/printer_object.h"

#include "winapi/kernel.h"

namespace winapi {

namespace {

constexpr ACCESS_MASK kGenericRead = 0x80000000;
constexpr ACCESS_MASK kGenericWrite = 0x40000000;
constexpr ACCESS_MASK kGenericExecute = 0x20000000;
constexpr ACCESS_MASK kGenericAll = 0x10000000;
constexpr ACCESS_MASK kGenericRights = kGenericRead | kGenericWrite | kGenericExecute | kGenericAll;

}  // namespace

DWORD FindPrinterObject(HANDLE handle, std::shared_ptr<PrinterObject>& printer) {
    printer = FindHandleOf<PrinterObject>(handle);
    return printer ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// Generic bits are removed and replaced: 0x80000000 becomes READ_CONTROL | PRINTER_ACCESS_USE.
// Specific bits pass through unchanged.
ACCESS_MASK MapPrinterAccess(ACCESS_MASK desired) {
    ACCESS_MASK rights = desired & ~kGenericRights;
    if (desired & (kGenericRead | kGenericWrite | kGenericExecute)) rights |= READ_CONTROL | PRINTER_ACCESS_USE;
    if (desired & kGenericAll) rights |= PRINTER_ALL_ACCESS;
    return rights == 0 ? PRINTER_ACCESS_USE : rights;
}

// One administrative right among those asked for is enough to need Full. It expects mapped rights,
// since it does not look at generic bits.
PrinterUserAccess AccessNeededFor(ACCESS_MASK rights) {
    constexpr ACCESS_MASK kAdministrative =
        PRINTER_ACCESS_ADMINISTER | SERVER_ACCESS_ADMINISTER | DELETE | WRITE_DAC | WRITE_OWNER;
    return (rights & kAdministrative) != 0 ? PrinterUserAccess::Full : PrinterUserAccess::Use;
}

}  // namespace winapi
