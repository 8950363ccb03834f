/*
 * Connects the driver's COM calls to the free functions that do the work, adding argument
 * adaptation and failure handling on the way. The object's own state is two helper interfaces.
 * PublishDriverInterface obtains them, Command hands the driver helper to the injection code, and
 * both are released when the driver is disabled or the object is destroyed.
 */
#include "plugin-render/plugin_object.h"

#include "driver-shared/no_throw.h"
#include "plugin-render/device/device_parts.h"
#include "plugin-render/device/render_devmode.h"
#include "plugin-render/injection.h"
#include "plugin-render/pdev_lifecycle.h"
#include "plugin-render/plugin_info.h"
#include "winapi/kernel.h"

namespace ostrak {

namespace {

// Clearing the pointer makes a second release harmless, which matters because DisableDriver and
// the destructor both release the helpers.
template <class Interface>
void ReleaseInto(Interface*& helper) {
    if (helper != nullptr) helper->Release();
    helper = nullptr;
}

const OemPdev* StateOfParameterBlock(const OEMDMPARAM* param) {
    return param != nullptr ? DeviceState(static_cast<const DEVOBJ*>(param->pdriverobj)) : nullptr;
}

}  // namespace

OemPlugin::~OemPlugin() { ReleaseHelpers(); }

HRESULT OemPlugin::GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) {
    return GetPluginInfo(mode, buffer, size, needed);
}

// A failure inside the handler counts as FALSE, so it reaches the driver as an error code and not
// as an exception crossing the COM boundary.
HRESULT OemPlugin::DevMode(DWORD mode, POEMDMPARAM param) {
    const BOOL handled =
        driver_shared::OrOnFailure(FALSE, [&] { return HandleOemDevMode(mode, param, StateOfParameterBlock(param)); });
    if (handled) return S_OK;
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_FAIL;
}

// The ostrak:: qualifier is needed: without it the name would resolve to this member function and
// not to the free one.
HRESULT OemPlugin::EnableDriver(DWORD, DWORD, PDRVENABLEDATA enableData) { return ostrak::EnableDriver(enableData); }

HRESULT OemPlugin::DisableDriver() {
    ReleaseHelpers();
    return S_OK;
}

HRESULT OemPlugin::EnablePDEV(PDEVOBJ device, LPWSTR, ULONG, HSURF*, ULONG gdiInfoSize, GDIINFO* gdiInfo, ULONG,
                              DEVINFO*, DRVENABLEDATA* driverEnableData, PDEVOEM* deviceState) {
    return ostrak::EnablePDEV(device, gdiInfoSize, gdiInfo, driverEnableData, deviceState);
}

HRESULT OemPlugin::DisablePDEV(PDEVOBJ device) { return ostrak::DisablePDEV(device); }

HRESULT OemPlugin::ResetPDEV(PDEVOBJ oldDevice, PDEVOBJ newDevice) { return ostrak::ResetPDEV(oldDevice, newDevice); }

// Each helper is queried only while its pointer is null, so a repeated call keeps the references
// already held. The core helper is optional, but without the driver helper the call fails.
// QueryInterface adds a reference on success, which ReleaseHelpers gives back.
HRESULT OemPlugin::PublishDriverInterface(IUnknown* driver) {
    if (driver == nullptr) return E_FAIL;
    if (coreHelper_ == nullptr &&
        FAILED(driver->QueryInterface(IID_IPrintCoreHelperPS, reinterpret_cast<void**>(&coreHelper_)))) {
        // Makes sure that a failed query leaves nothing for ReleaseHelpers to release.
        coreHelper_ = nullptr;
    }
    if (driverHelper_ == nullptr &&
        FAILED(driver->QueryInterface(IID_IPrintOemDriverPS, reinterpret_cast<void**>(&driverHelper_)))) {
        driverHelper_ = nullptr;
        return E_FAIL;
    }
    return S_OK;
}

// Returns S_OK even when the injection fails, so a failed injection is not reported to the driver
// as an error.
HRESULT OemPlugin::Command(PDEVOBJ device, DWORD index, void*, DWORD, DWORD* result) {
    driver_shared::BestEffort([&] { HandleInjection(device, index, driverHelper_, result); });
    return S_OK;
}

// E_NOTIMPL leaves the writing of spool data to the driver.
HRESULT OemPlugin::WritePrinter(PDEVOBJ, void*, DWORD, DWORD*) { return E_NOTIMPL; }

HRESULT OemPlugin::GetPDEVAdjustment(PDEVOBJ device, DWORD adjustType, void* buffer, DWORD size, BOOL* adjustmentDone) {
    return ostrak::GetPDEVAdjustment(device, adjustType, buffer, size, adjustmentDone);
}

void OemPlugin::ReleaseHelpers() {
    ReleaseInto(driverHelper_);
    ReleaseInto(coreHelper_);
}

}  // namespace ostrak
