// The IUnknown part of the layer's own COM objects: one interface, a
// reference count, and deletion at the last Release.
#pragma once

#include "winapi/com.h"

namespace winapi {

template <class Derived, class Interface, const IID& kInterfaceId>
class ComObject : public Interface {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (riid != IID_IUnknown && riid != kInterfaceId) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return references_.Increment(); }
    ULONG Release() override {
        const ULONG left = references_.Decrement();
        if (left == 0) delete static_cast<Derived*>(this);
        return left;
    }

protected:
    ComObject() = default;
    ~ComObject() = default;

private:
    InterlockedReferenceCount references_;
};

// Hands `object` (made with one reference) out as `riid`, dropping the
// maker's reference either way.
template <class Object>
HRESULT HandOut(Object* object, REFIID riid, void** out) {
    const HRESULT result = object->QueryInterface(riid, out);
    object->Release();
    return result;
}

}  // namespace winapi
