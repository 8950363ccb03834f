// The class factory that both plug-ins hand out from DllGetClassObject: it
// makes the plug-in object and holds the module through LockServer.
// `Module` gives the module's lock count as static Lock() and Unlock().
#pragma once

#include <new>

#include "driver-shared/com_object.h"
#include "winapi/com.h"

namespace driver_shared {

template <class Plugin, class Module>
class OemClassFactory final : public ComObject<OemClassFactory<Plugin, Module>, IClassFactory, IID_IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        auto* plugin = new (std::nothrow) Plugin();
        if (plugin == nullptr) return E_OUTOFMEMORY;
        const HRESULT result = plugin->QueryInterface(riid, object);
        plugin->Release();
        return result;
    }

    HRESULT LockServer(BOOL lock) override {
        if (lock) Module::Lock();
        else Module::Unlock();
        return S_OK;
    }

private:
    friend class ComObject<OemClassFactory, IClassFactory, IID_IClassFactory>;
    ~OemClassFactory() = default;
};

// A factory for `clsid` only; `nullObjectResult` is the answer to a null out
// pointer, which the two plug-ins answer differently.
template <class Plugin, class Module>
HRESULT GetOemClassObject(REFCLSID served, HRESULT nullObjectResult, REFCLSID clsid, REFIID riid, void** object) {
    if (object == nullptr) return nullObjectResult;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, served)) return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) OemClassFactory<Plugin, Module>();
    if (factory == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}

}  // namespace driver_shared
