// The driver's helper object that it publishes to the plug-in: the
// helper interface IPrintOemDriverPS, whose DrvWriteSpoolBuf puts the
// plug-in's bytes into the job, and the core helper, which the plug-in
// only keeps.
#pragma once

#include "winapi/printer_driver_ps.h"

namespace psdriver {

class DriverHelper final : public IPrintOemDriverPS {
public:
    struct Offers {
        bool driverHelper = true;
        bool coreHelper = true;
    };

    // Created with one reference.
    static DriverHelper* Create(Offers offers);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT DrvGetDriverSetting(void* driverObject, const char* feature, void* output, DWORD size, DWORD* needed,
                                DWORD* optionsReturned) override;
    HRESULT DrvWriteSpoolBuf(PDEVOBJ device, void* buffer, DWORD size, DWORD* written) override;

    LONG References() const { return references_.Current(); }

private:
    explicit DriverHelper(Offers offers) : offers_(offers) {}
    ~DriverHelper() = default;

    Offers offers_;
    InterlockedReferenceCount references_;
};

}  // namespace psdriver
