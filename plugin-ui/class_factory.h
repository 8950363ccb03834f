// The class factory of the plug-in object and the two COM exports.
#pragma once

#include "winapi/com.h"

namespace varnel {

class OemClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override;
    ULONG AddRef() override;
    ULONG Release() override;
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override;
    HRESULT LockServer(BOOL lock) override;

private:
    ~OemClassFactory() = default;

    InterlockedReferenceCount references_;
};

// What DllGetClassObject answers: only the user-interface plug-in's class.
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object);

// S_OK when no LockServer holds the module, else S_FALSE; live objects do
// not keep it.
HRESULT CanUnloadNow();

}  // namespace varnel
