/*
 * Implements the reference-counted object through which a plug-in reaches back into the driver.
 * The offers fixed at creation decide which interfaces a query finds, and bytes written through it
 * go to the session of the device passed in, so one helper can serve several devices.
 */
#include "hosts/ps-driver/driver_helper.h"

#include "hosts/ps-driver/ps_driver_session.h"
#include "hosts/ps-driver/sim_device.h"

namespace psdriver {

DriverHelper* DriverHelper::Create(Offers offers) { return new DriverHelper(offers); }

HRESULT DriverHelper::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) return E_POINTER;
    // IUnknown is found whatever the offers say. Both helper interfaces get the same
    // IPrintOemDriverPS pointer.
    const bool offered = IsEqualIID(riid, IID_IUnknown) ||
                         (offers_.driverHelper && IsEqualIID(riid, IID_IPrintOemDriverPS)) ||
                         (offers_.coreHelper && IsEqualIID(riid, IID_IPrintCoreHelperPS));
    if (!offered) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IPrintOemDriverPS*>(this);
    AddRef();
    return S_OK;
}

ULONG DriverHelper::AddRef() { return references_.Increment(); }

ULONG DriverHelper::Release() {
    // The count is kept in a local because the object may be gone when it is returned.
    const ULONG count = references_.Decrement();
    if (count == 0) delete this;
    return count;
}

HRESULT DriverHelper::DrvGetDriverSetting(void*, const char*, void*, DWORD, DWORD* needed, DWORD* optionsReturned) {
    if (needed != nullptr) *needed = 0;
    if (optionsReturned != nullptr) *optionsReturned = 0;
    return E_NOTIMPL;
}

HRESULT DriverHelper::DrvWriteSpoolBuf(PDEVOBJ device, void* buffer, DWORD size, DWORD* written) {
    // Cleared first, so each failure below reports 0 bytes; success reports the full size, never a
    // part.
    if (written != nullptr) *written = 0;
    if (device == nullptr || buffer == nullptr) return E_FAIL;
    SimDevice* sim = SimDeviceOf(device);
    if (sim->session == nullptr || !sim->session->WritePluginPiece(buffer, size)) return E_FAIL;
    if (written != nullptr) *written = size;
    return S_OK;
}

}  // namespace psdriver
