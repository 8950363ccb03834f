// The entries of the driver's user-interface module that the spooler
// calls about the driver's printers and their device capabilities.
// Nothing thrown inside leaves the module: the spooler gets FALSE, or the
// capability's failure, instead.
#include <type_traits>

#include "hosts/ps-driver-ui/core_device_capabilities.h"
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
