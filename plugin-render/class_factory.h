// The class factory of the plug-in object.
#pragma once

#include "winapi/com.h"

namespace ostrak {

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

// What DllGetClassObject answers: only the rendering plug-in's class.
HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** object);

// S_FALSE while LockServer holds the module; once a tab job was seen, every
// answer waits 100 ms first.
HRESULT CanUnloadNow();

}  // namespace ostrak
