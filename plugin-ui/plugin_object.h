// The plug-in object: the twenty operations of IPrintOemUI2 in slot
// order. They check their arguments and hand the work to the private
// DEVMODE part, the document property page and the device capabilities.
#pragma once

#include "driver-shared/com_object.h"
#include "winapi/printer_driver_ui.h"

namespace varnel {

class OemPlugin final : public driver_shared::ComObject<OemPlugin, IPrintOemUI2, IID_IPrintOemUI, IID_IPrintOemUI2> {
public:
    HRESULT GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) override;
    HRESULT DevMode(DWORD mode, POEMDMPARAM param) override;

    HRESULT PublishDriverInterface(IUnknown* driver) override;
    HRESULT CommonUIProp(DWORD mode, POEMCUIPPARAM param) override;
    HRESULT DocumentPropertySheets(PPROPSHEETUI_INFO sheet, LPARAM param) override;
    HRESULT DevicePropertySheets(PPROPSHEETUI_INFO sheet, LPARAM param) override;
    HRESULT DevQueryPrintEx(POEMUIOBJ object, PDEVQUERYPRINT_INFO info, PDEVMODEW publicDevmode,
                            void* privateDevmode) override;
    HRESULT DeviceCapabilities(POEMUIOBJ object, HANDLE printer, LPWSTR deviceName, WORD capability, void* output,
                               PDEVMODEW publicDevmode, void* privateDevmode, DWORD oldResult, DWORD* result) override;
    HRESULT UpgradePrinter(DWORD level, BYTE* upgradeInfo) override;
    HRESULT PrinterEvent(LPWSTR printerName, INT driverEvent, DWORD flags, LPARAM param) override;
    HRESULT DriverEvent(DWORD driverEvent, DWORD level, BYTE* driverInfo, LPARAM param) override;
    HRESULT QueryColorProfile(HANDLE printer, POEMUIOBJ object, PDEVMODEW publicDevmode, void* privateDevmode,
                              ULONG queryMode, void* profileData, ULONG* profileSize, ULONG* profileFlags) override;
    HRESULT FontInstallerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    HRESULT UpdateExternalFonts(HANDLE printer, HANDLE heap, LPWSTR cartridges) override;

    HRESULT QueryJobAttributes(HANDLE printer, PDEVMODEW devmode, DWORD level, BYTE* attributeInfo) override;
    HRESULT HideStandardUI(DWORD mode) override;
    HRESULT DocumentEvent(HANDLE printer, HDC dc, INT escape, ULONG inputSize, void* input, ULONG outputSize,
                          void* output, INT* result) override;

    // The core driver's interface kept by PublishDriverInterface, or null.
    IUnknown* CoreInterface() const { return core_; }

private:
    friend ComObject;
    // Releases the core driver's interface.
    ~OemPlugin();

    IUnknown* core_ = nullptr;
};

}  // namespace varnel
