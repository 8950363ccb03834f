// The entries of the driver's user-interface module that the spooler
// calls about the driver's printers, their DEVMODEs and their device
// capabilities. Nothing thrown inside leaves the module: the spooler gets
// FALSE, -1 or the capability's failure instead.
#include <type_traits>

#include "hosts/ps-driver-ui/core_device_capabilities.h"
#include "hosts/ps-driver-ui/document_properties.h"
#include "hosts/ps-driver-ui/printer_events.h"
#include "winapi/spooler.h"

namespace {

template <class Work>
BOOL TrueWhenDone(Work work) noexcept {
    try {
        return work() ? TRUE : FALSE;
    } catch (...) {
        return FALSE;
    }
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] BOOL DrvPrinterEvent(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param) {
    return TrueWhenDone([&] { return psdriverui::PassPrinterEvent(printerName, driverEvent, flags, param); });
}

// Only the DEVMODE without a property sheet: the printing preferences are
// shown by the host program, not through the spooler.
[[gnu::visibility("default")]] LONG DrvDocumentPropertySheets(void* propertySheetInfo, LPARAM param) {
    if (propertySheetInfo != nullptr || param == 0) return -1;
    try {
        return psdriverui::DocumentPropertiesWithoutSheet(*reinterpret_cast<DOCUMENTPROPERTYHEADER*>(param));
    } catch (...) {
        return -1;
    }
}

[[gnu::visibility("default")]] BOOL DrvUpgradePrinter(DWORD level, LPBYTE upgradeInfo) {
    return TrueWhenDone([&] { return psdriverui::PassUpgradePrinter(level, upgradeInfo); });
}

[[gnu::visibility("default")]] DWORD DrvDeviceCapabilities(HANDLE printer, LPWSTR deviceName, WORD capability,
                                                           LPVOID output, PDEVMODEW devmode) {
    try {
        return psdriverui::PrinterDeviceCapabilities(printer, deviceName, capability, output, devmode);
    } catch (...) {
        return psdriverui::kCapabilityNotSupported;
    }
}

}  // extern "C"

static_assert(std::is_same_v<decltype(&DrvPrinterEvent), DrvPrinterEventFunction>);
static_assert(std::is_same_v<decltype(&DrvUpgradePrinter), DrvUpgradePrinterFunction>);
static_assert(std::is_same_v<decltype(&DrvDeviceCapabilities), DrvDeviceCapabilitiesFunction>);
static_assert(std::is_same_v<decltype(&DrvDocumentPropertySheets), DrvDocumentPropertySheetsFunction>);
