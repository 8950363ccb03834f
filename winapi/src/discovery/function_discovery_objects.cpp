// The PnP provider's instances: a query reads the PnP-X devices of the
// machine root when it runs, and each instance answers from a copy of its
// device.
#include "discovery/function_discovery_objects.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "com/com_object.h"
#include "discovery/pnpx_device_records.h"
#include "text/wide_text.h"

namespace winapi {

namespace {

// A text for a property value, from the task allocator; null when none is
// to be had.
LPWSTR TaskText(std::u16string_view text) {
    // The view carries no terminator, so one extra unit is asked for and filled below: a text of 3
    // units takes 4, which is 8 bytes. The block passes to the caller, and PropVariantClear gives
    // it back.
    auto* copy = static_cast<LPWSTR>(CoTaskMemAlloc((text.size() + 1) * sizeof(WCHAR)));
    if (copy == nullptr) return nullptr;
    std::copy(text.begin(), text.end(), copy);
    copy[text.size()] = u'\0';
    return copy;
}

// The type tag is set only once the text exists. When the allocation fails, the tag keeps what
// GetValue put there, so clearing the value later frees nothing.
HRESULT TextValue(std::u16string_view text, PROPVARIANT& value) {
    value.pwszVal = TaskText(text);
    if (value.pwszVal == nullptr) return E_OUTOFMEMORY;
    value.vt = VT_LPWSTR;
    return S_OK;
}

// Builds an array of separately allocated texts, in the layout that PropVariantClear takes apart.
HRESULT TextVectorValue(const std::vector<std::u16string>& texts, PROPVARIANT& value) {
    auto* elements = static_cast<LPWSTR*>(CoTaskMemAlloc(texts.size() * sizeof(LPWSTR)));
    if (elements == nullptr) return E_OUTOFMEMORY;
    // The tag and the array go into the value before the first text is copied, because the failure
    // path below hands the half-filled value to PropVariantClear.
    value.vt = VT_VECTOR | VT_LPWSTR;
    value.calpwstr = {0, elements};
    for (const std::u16string& text : texts) {
        // cElems is both the next free slot and the number of finished texts, and it grows only
        // after a copy succeeds. If the third of three texts fails, cElems is 2, so the clear
        // frees elements 0 and 1 and then the array, and never reads a slot that was not filled.
        elements[value.calpwstr.cElems] = TaskText(text);
        if (elements[value.calpwstr.cElems] == nullptr) {
            PropVariantClear(&value);
            return E_OUTOFMEMORY;
        }
        ++value.calpwstr.cElems;
    }
    return S_OK;
}

// Offers a device's identifier and addresses as properties. GetCount and GetAt both work from
// Keys(), and the device is const, so an index below the count stays valid for the life of the
// store.
class DevicePropertyStore final : public ComObject<DevicePropertyStore, IPropertyStore, IID_IPropertyStore> {
public:
    explicit DevicePropertyStore(PnpxDevice device) : device_(std::move(device)) {}

    HRESULT GetCount(DWORD* count) override {
        if (count == nullptr) return E_POINTER;
        *count = static_cast<DWORD>(Keys().size());
        return S_OK;
    }
    HRESULT GetAt(DWORD index, PROPERTYKEY* key) override {
        if (key == nullptr) return E_POINTER;
        const std::vector<PROPERTYKEY> keys = Keys();
        if (index >= keys.size()) return E_INVALIDARG;
        *key = keys[index];
        return S_OK;
    }
    // A key the device has no value for is not an error: the call returns S_OK and the value stays
    // empty. The value is initialised without freeing its old content, so a caller that reuses one
    // must clear it first.
    HRESULT GetValue(REFPROPERTYKEY key, PROPVARIANT* value) override {
        if (value == nullptr) return E_POINTER;
        PropVariantInit(value);
        if (key == PKEY_PNPX_ID && HasId()) return TextValue(device_.pnpxId, *value);
        // The vector form is settled first, even for an empty list. After it, HasAddress() can
        // only be true because the list has an entry, which is what makes front() valid below.
        if (key == PKEY_PNPX_IpAddress && device_.addressesAsVector) {
            return TextVectorValue(device_.ipAddresses, *value);
        }
        if (key == PKEY_PNPX_IpAddress && HasAddress()) return TextValue(device_.ipAddresses.front(), *value);
        return S_OK;
    }

private:
    bool HasId() const { return !device_.pnpxId.empty(); }
    // A device kept in the vector form counts as having the property even when its list is empty.
    bool HasAddress() const { return device_.addressesAsVector || !device_.ipAddresses.empty(); }
    // The identifier comes before the addresses and absent properties leave no gap, so for a
    // device without an identifier index 0 is the address key.
    std::vector<PROPERTYKEY> Keys() const {
        std::vector<PROPERTYKEY> keys;
        if (HasId()) keys.push_back(PKEY_PNPX_ID);
        if (HasAddress()) keys.push_back(PKEY_PNPX_IpAddress);
        return keys;
    }

    const PnpxDevice device_;
};

class DeviceInstance final : public ComObject<DeviceInstance, IFunctionInstance, IID_IFunctionInstance> {
public:
    explicit DeviceInstance(PnpxDevice device) : device_(std::move(device)) {}

    HRESULT OpenPropertyStore(DWORD /*access*/, IPropertyStore** store) override {
        if (store == nullptr) return E_POINTER;
        *store = nullptr;
        // The store gets its own copy of the device, so it does not depend on this instance
        // staying alive.
        auto* made = new (std::nothrow) DevicePropertyStore(device_);
        if (made == nullptr) return E_OUTOFMEMORY;
        return HandOut(made, IID_IPropertyStore, reinterpret_cast<void**>(store));
    }

private:
    const PnpxDevice device_;
};

class DeviceCollection final
    : public ComObject<DeviceCollection, IFunctionInstanceCollection, IID_IFunctionInstanceCollection> {
public:
    explicit DeviceCollection(std::vector<PnpxDevice> devices) : devices_(std::move(devices)) {}

    HRESULT GetCount(DWORD* count) override {
        if (count == nullptr) return E_POINTER;
        *count = static_cast<DWORD>(devices_.size());
        return S_OK;
    }
    // Makes a new instance on each call, so asking twice for the same index gives two separate
    // objects with equal content.
    HRESULT Item(DWORD index, IFunctionInstance** instance) override {
        if (instance == nullptr) return E_POINTER;
        *instance = nullptr;
        if (index >= devices_.size()) return E_INVALIDARG;
        auto* made = new (std::nothrow) DeviceInstance(devices_[index]);
        if (made == nullptr) return E_OUTOFMEMORY;
        return HandOut(made, IID_IFunctionInstance, reinterpret_cast<void**>(instance));
    }

private:
    const std::vector<PnpxDevice> devices_;
};

class DeviceQuery final
    : public ComObject<DeviceQuery, IFunctionInstanceCollectionQuery, IID_IFunctionInstanceCollectionQuery> {
public:
    explicit DeviceQuery(bool pnpProvider) : pnpProvider_(pnpProvider) {}

    // Each run reads the store afresh, so devices added between two runs show up in the second,
    // while a collection already handed out keeps its list.
    HRESULT Execute(IFunctionInstanceCollection** instances) override {
        if (instances == nullptr) return E_POINTER;
        *instances = nullptr;
        std::vector<PnpxDevice> devices;
        // For any other category nothing is read, and the caller gets an empty collection with
        // S_OK rather than an error.
        if (pnpProvider_) {
            MachineLayout layout;
            // The Windows error of either step is folded into E_FAIL. The layout has to be opened
            // first because the store's path comes from it.
            if (OpenMachineLayout(layout) != ERROR_SUCCESS || ReadPnpxDevices(layout, devices) != ERROR_SUCCESS) {
                return E_FAIL;
            }
        }
        auto* made = new (std::nothrow) DeviceCollection(std::move(devices));
        if (made == nullptr) return E_OUTOFMEMORY;
        return HandOut(made, IID_IFunctionInstanceCollection, reinterpret_cast<void**>(instances));
    }

private:
    const bool pnpProvider_;
};

class FunctionDiscovery final : public ComObject<FunctionDiscovery, IFunctionDiscovery, IID_IFunctionDiscovery> {
public:
    HRESULT CreateInstanceCollectionQuery(LPCWSTR category, LPCWSTR /*subcategory*/, BOOL /*includeAllSubCategories*/,
                                          IFunctionDiscoveryNotification* /*notification*/, QUERYCONTEXT* /*context*/,
                                          IFunctionInstanceCollectionQuery** query) override {
        if (query == nullptr) return E_POINTER;
        *query = nullptr;
        if (category == nullptr) return E_INVALIDARG;
        // The category is compared here once, unit for unit and with case, and only the outcome is
        // kept. The query therefore never refers back to the caller's string.
        auto* made = new (std::nothrow) DeviceQuery(WideView(category) == FCTN_CATEGORY_PNP);
        if (made == nullptr) return E_OUTOFMEMORY;
        return HandOut(made, IID_IFunctionInstanceCollectionQuery, reinterpret_cast<void**>(query));
    }
};

}  // namespace

IFunctionDiscovery* NewFunctionDiscovery() { return new (std::nothrow) FunctionDiscovery; }

}  // namespace winapi

// Frees what TextValue and TextVectorValue allocate. A value with any other tag is only reset, so
// whatever it points to is not released here.
HRESULT PropVariantClear(PROPVARIANT* value) {
    if (value == nullptr) return E_POINTER;
    if (value->vt == VT_LPWSTR) {
        CoTaskMemFree(value->pwszVal);
    } else if (value->vt == (VT_VECTOR | VT_LPWSTR)) {
        for (ULONG i = 0; i < value->calpwstr.cElems; ++i) CoTaskMemFree(value->calpwstr.pElems[i]);
        CoTaskMemFree(value->calpwstr.pElems);
    }
    // Resetting the tag drops the freed pointers, so a second clear of the same value finds
    // nothing to free.
    PropVariantInit(value);
    return S_OK;
}
