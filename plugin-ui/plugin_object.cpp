/*
 * Receives the calls made on the plug-in object, checks arguments and passes the work to free
 * functions, whose results become HRESULTs. That work runs inside Guarded, so that a C++ exception
 * ends as E_FAIL instead of crossing the COM boundary. PublishDriverInterface has to come before
 * DocumentPropertySheets if the pages are to get the core driver's interface; until then they are
 * handed null.
 */
#include "plugin-ui/plugin_object.h"

#include <utility>

#include "driver-shared/devmode/devmode_handling.h"
#include "driver-shared/no_throw.h"
#include "driver-shared/printer/schema_description_store.h"
#include "plugin-ui/common_ui_prop.h"
#include "plugin-ui/device_capabilities.h"
#include "plugin-ui/document_pages.h"
#include "plugin-ui/plugin_info.h"

namespace varnel {

namespace {

// The operations the plug-in does not offer share one answer.
HRESULT NotImplemented() { return E_NOTIMPL; }

// An operation's work, ending in E_FAIL when it throws.
template <class Work>
HRESULT Guarded(Work&& work) noexcept {
    return driver_shared::OrOnFailure(E_FAIL, std::forward<Work>(work));
}

// For events outside this set PrinterEvent answers S_OK without writing anything.
bool WritesSchemaDescription(INT driverEvent) {
    return driverEvent == PRINTER_EVENT_ADD_CONNECTION || driverEvent == PRINTER_EVENT_INITIALIZE ||
           driverEvent == PRINTER_EVENT_ATTRIBUTES_CHANGED || driverEvent == PRINTER_EVENT_CONFIGURATION_UPDATE;
}

}  // namespace

OemPlugin::~OemPlugin() {
    // Gives back the one reference that QueryInterface added in PublishDriverInterface.
    if (core_ != nullptr) core_->Release();
}

HRESULT OemPlugin::GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) {
    return Guarded([&] { return AnswerGetInfo(mode, buffer, size, needed); });
}

HRESULT OemPlugin::DevMode(DWORD mode, POEMDMPARAM param) {
    return Guarded([&] { return driver_shared::HandleDevMode(mode, param) ? S_OK : E_FAIL; });
}

HRESULT OemPlugin::PublishDriverInterface(IUnknown* driver) {
    // The first interface found stays for the object's lifetime. A later call succeeds without
    // replacing it, so no second reference is taken that the destructor would not release.
    if (core_ != nullptr) return S_OK;
    if (driver == nullptr) return E_FAIL;
    return Guarded([&] {
        void* found = nullptr;
        // IPrintCoreUI2 is preferred and IPrintOemDriverUI is the fallback. core_ may therefore be
        // either one and is kept as IUnknown; code that needs IPrintCoreUI2 has to query for it
        // again, as PushOptionsToCore does.
        if (SUCCEEDED(driver->QueryInterface(IID_IPrintCoreUI2, &found)) ||
            SUCCEEDED(driver->QueryInterface(IID_IPrintOemDriverUI, &found))) {
            core_ = static_cast<IUnknown*>(found);
            return S_OK;
        }
        return E_FAIL;
    });
}

HRESULT OemPlugin::CommonUIProp(DWORD mode, POEMCUIPPARAM param) {
    return Guarded([&] { return InstallItemCallbacks(mode, param); });
}

HRESULT OemPlugin::DocumentPropertySheets(PPROPSHEETUI_INFO sheet, LPARAM param) {
    return Guarded([&] { return AddDocumentPages(sheet, param, core_) > 0 ? S_OK : E_FAIL; });
}

HRESULT OemPlugin::DevicePropertySheets(PPROPSHEETUI_INFO sheet, LPARAM param) {
    if (sheet == nullptr) return E_FAIL;
    // No page is added here. The return value is drawn from Result at the end, so the 1 stored for
    // INIT and DESTROY also makes the call succeed, while an unknown reason stores 0 and fails.
    switch (sheet->Reason) {
    case PROPSHEETUI_REASON_INIT:
    case PROPSHEETUI_REASON_DESTROY: sheet->Result = 1; break;
    case PROPSHEETUI_REASON_SET_RESULT:
        // Hands on the result carried by param; a null param counts as 0 and so ends in E_FAIL.
        sheet->Result = param != 0 ? static_cast<ULONG_PTR>(reinterpret_cast<SETRESULT_INFO*>(param)->Result) : 0;
        break;
    default: sheet->Result = 0; break;
    }
    // Result is unsigned, so a negative code such as -1 would look like a huge positive number;
    // the signed cast makes it count as a failure.
    return static_cast<LONG_PTR>(sheet->Result) > 0 ? S_OK : E_FAIL;
}

HRESULT OemPlugin::DevQueryPrintEx(POEMUIOBJ, PDEVQUERYPRINT_INFO, PDEVMODEW, void*) { return NotImplemented(); }

HRESULT OemPlugin::DeviceCapabilities(POEMUIOBJ, HANDLE printer, LPWSTR, WORD capability, void* output, PDEVMODEW,
                                      void*, DWORD oldResult, DWORD* result) {
    return Guarded([&] { return AnswerDeviceCapabilities(printer, capability, output, oldResult, result); });
}

HRESULT OemPlugin::UpgradePrinter(DWORD level, BYTE* upgradeInfo) {
    const auto* info = reinterpret_cast<const DRIVER_UPGRADE_INFO_1*>(upgradeInfo);
    // A call without a printer name leaves nothing to write and counts as success.
    if (level < 1 || info == nullptr || info->pPrinterName == nullptr) return S_OK;
    return Guarded([&] { return driver_shared::WriteSchemaDescription(info->pPrinterName) ? S_OK : E_FAIL; });
}

HRESULT OemPlugin::PrinterEvent(LPWSTR printerName, INT driverEvent, DWORD, LPARAM) {
    if (!WritesSchemaDescription(driverEvent) || printerName == nullptr) return S_OK;
    return Guarded([&] {
        const bool written = driver_shared::WriteSchemaDescription(printerName);
        // A printer being added must have it; for the other events the user
        // may lack the full access that storing needs.
        return written || driverEvent != PRINTER_EVENT_INITIALIZE ? S_OK : E_FAIL;
    });
}

HRESULT OemPlugin::DriverEvent(DWORD, DWORD, BYTE*, LPARAM) { return NotImplemented(); }

HRESULT OemPlugin::QueryColorProfile(HANDLE, POEMUIOBJ, PDEVMODEW, void*, ULONG, void*, ULONG*, ULONG*) {
    return NotImplemented();
}

HRESULT OemPlugin::FontInstallerDlgProc(HWND, UINT, WPARAM, LPARAM) { return NotImplemented(); }

HRESULT OemPlugin::UpdateExternalFonts(HANDLE, HANDLE, LPWSTR) { return NotImplemented(); }

HRESULT OemPlugin::QueryJobAttributes(HANDLE, PDEVMODEW, DWORD, BYTE*) { return NotImplemented(); }

// S_OK asks the core driver to leave out its own document property pages; in other modes its
// standard pages stay.
HRESULT OemPlugin::HideStandardUI(DWORD mode) { return mode == OEMHSUI_DOCPROP ? S_OK : E_NOTIMPL; }

HRESULT OemPlugin::DocumentEvent(HANDLE, HDC, INT, ULONG, void*, ULONG, void*, INT*) { return NotImplemented(); }

}  // namespace varnel
