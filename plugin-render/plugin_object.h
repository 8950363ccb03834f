// The plug-in object the driver creates for each use: IPrintOemPS2 with
// its slots forwarding to the device state, the DEVMODE part, the page
// metrics and the injection points.
#pragma once

#include "driver-shared/com_object.h"
#include "winapi/printer_driver_ps.h"

namespace ostrak {

class OemPlugin final : public driver_shared::ComObject<OemPlugin, IPrintOemPS2, IID_IPrintOemPS, IID_IPrintOemPS2> {
public:
    HRESULT GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) override;
    HRESULT DevMode(DWORD mode, POEMDMPARAM param) override;
    HRESULT EnableDriver(DWORD driverVersion, DWORD size, PDRVENABLEDATA enableData) override;
    HRESULT DisableDriver() override;
    HRESULT EnablePDEV(PDEVOBJ device, LPWSTR printerName, ULONG patternCount, HSURF* patterns, ULONG gdiInfoSize,
                       GDIINFO* gdiInfo, ULONG devInfoSize, DEVINFO* devInfo, DRVENABLEDATA* driverEnableData,
                       PDEVOEM* deviceState) override;
    HRESULT DisablePDEV(PDEVOBJ device) override;
    HRESULT ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice) override;
    HRESULT PublishDriverInterface(IUnknown* driver) override;
    HRESULT Command(PDEVOBJ device, DWORD index, void* data, DWORD size, DWORD* result) override;
    HRESULT WritePrinter(PDEVOBJ device, void* buffer, DWORD size, DWORD* written) override;
    HRESULT GetPDEVAdjustment(PDEVOBJ device, DWORD adjustType, void* buffer, DWORD size,
                              BOOL* adjustmentDone) override;

private:
    friend ComObject;
    // Releases the helpers the driver published.
    ~OemPlugin();
    void ReleaseHelpers();

    IPrintOemDriverPS* driverHelper_ = nullptr;
    IUnknown* coreHelper_ = nullptr;
};

}  // namespace ostrak
