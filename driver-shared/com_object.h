// The IUnknown part of the plug-ins' COM objects: QueryInterface answers
// IID_IUnknown and `kInterfaces` with the object's `Interface` pointer,
// AddRef and Release change an interlocked reference count that starts at
// 1, and the last Release deletes the object.
//
// `Object` is the final class deriving from ComObject; its destructor does
// what the last Release must do besides freeing the object, and may be
// private when it names ComObject a friend. Each of `kInterfaces` is
// `Interface` or one of its bases.
#pragma once

#include "winapi/com.h"

namespace driver_shared {

template <class Object, class Interface, const IID&... kInterfaces>
class ComObject : public Interface {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || (IsEqualIID(riid, kInterfaces) || ...)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG AddRef() override { return references_.Increment(); }

    ULONG Release() override {
        const ULONG count = references_.Decrement();
        if (count == 0) delete static_cast<Object*>(this);
        return count;
    }

protected:
    ComObject() = default;
    ~ComObject() = default;

private:
    InterlockedReferenceCount references_;
};

}  // namespace driver_shared
