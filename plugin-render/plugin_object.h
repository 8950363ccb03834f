// The plug-in object the driver creates for each use: IPrintOemPS2 with
// its slots forwarding to the device state, the DEVMODE part, the page
// metrics and the injection points.
#pragma once

#include "winapi/printer_driver_ps.h"

namespace ostrak {

class OemPlugin final : public IPrintOemPS2 {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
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
    ~OemPlugin() = default;
    void ReleaseHelpers();

    InterlockedReferenceCount references_;
    IPrintOemDriverPS* driverHelper_ = nullptr;
    IUnknown* coreHelper_ = nullptr;
};

}  // namespace ostrak
