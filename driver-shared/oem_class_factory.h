// The class factory that both plug-ins hand out from DllGetClassObject: it
// makes the plug-in object and holds the module through LockServer.
// `Module` gives the module's lock count as static Lock() and Unlock().
#pragma once

#include <new>

#include "winapi/com.h"

namespace plugin {

template <class Plugin, class Module>
class OemClassFactory final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG AddRef() override { return references_.Increment(); }

    ULONG Release() override {
        const ULONG count = references_.Decrement();
        if (count == 0) delete this;
        return count;
    }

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
    ~OemClassFactory() = default;

    InterlockedReferenceCount references_;
};

// A factory for `clsid` only; `nullObjectResult` is the answer to a null out
// pointer, which the two plug-ins answer differently.
template <class Plugin, class Module>
HRESULT GetOemClassObject(REFCLSID served, HRESULT nullObjectResult, REFCLSID clsid, REFIID riid,
                          void** object) {
    if (object == nullptr) return nullObjectResult;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, served)) return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) OemClassFactory<Plugin, Module>();
    if (factory == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = factory->QueryInterface(riid, object);
    factory->Release();
    return result;
}

}  // namespace plugin
