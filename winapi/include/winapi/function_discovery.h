// Function Discovery: the function instances that the machine's providers
// report, each with a property store. The one provider here is the PnP
// provider (FCTN_CATEGORY_PNP), whose instances are the PnP-X devices kept
// in the machine root (set up with the administration functions at the
// end); a query of any other category finds nothing.
//
// Interfaces declare only the operations this system uses, each class's in
// the order given; the identifiers below are this layer's own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "winapi/com.h"
#include "winapi/types.h"

using VARTYPE = WORD;

inline constexpr VARTYPE VT_EMPTY = 0;
inline constexpr VARTYPE VT_LPWSTR = 31;
inline constexpr VARTYPE VT_VECTOR = 0x1000;

struct CALPWSTR {
    ULONG cElems;
    LPWSTR* pElems;
};

// A property value. Its texts come from CoTaskMemAlloc; PropVariantClear
// frees them and leaves VT_EMPTY.
struct PROPVARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        LPWSTR pwszVal;
        CALPWSTR calpwstr;
        ULONG ulVal;
    };
};

static_assert(sizeof(PROPVARIANT) == (sizeof(void*) == 8 ? 24 : 16));

inline void PropVariantInit(PROPVARIANT* value) { *value = PROPVARIANT{}; }
HRESULT PropVariantClear(PROPVARIANT* value);

struct PROPERTYKEY {
    GUID fmtid;
    DWORD pid;

    friend constexpr bool operator==(const PROPERTYKEY&, const PROPERTYKEY&) = default;
};
using REFPROPERTYKEY = const PROPERTYKEY&;

// {656A3BB3-ECC0-43FD-8477-4AE0404A96CD}: the PnP-X identifier of a device
// (VT_LPWSTR) and its IP addresses (VT_LPWSTR or VT_VECTOR | VT_LPWSTR).
inline constexpr GUID kPnpxPropertySet{0x656A3BB3, 0xECC0, 0x43FD, {0x84, 0x77, 0x4A, 0xE0, 0x40, 0x4A, 0x96, 0xCD}};
inline constexpr PROPERTYKEY PKEY_PNPX_ID{kPnpxPropertySet, 4101};
inline constexpr PROPERTYKEY PKEY_PNPX_IpAddress{kPnpxPropertySet, 12297};

inline constexpr DWORD STGM_READ = 0;

inline constexpr WCHAR FCTN_CATEGORY_PNP[] = u"Provider\\Microsoft.Base.PnP";

inline constexpr CLSID CLSID_FunctionDiscovery{
    0x5F1A0C01, 0x7D4B, 0x4E52, {0x9C, 0x31, 0x4A, 0x10, 0xD2, 0x6B, 0x00, 0x01}};
inline constexpr IID IID_IFunctionDiscovery{
    0x5F1A0C01, 0x7D4B, 0x4E52, {0x9C, 0x31, 0x4A, 0x10, 0xD2, 0x6B, 0x00, 0x02}};
inline constexpr IID IID_IFunctionInstanceCollectionQuery{
    0x5F1A0C01, 0x7D4B, 0x4E52, {0x9C, 0x31, 0x4A, 0x10, 0xD2, 0x6B, 0x00, 0x03}};
inline constexpr IID IID_IFunctionInstanceCollection{
    0x5F1A0C01, 0x7D4B, 0x4E52, {0x9C, 0x31, 0x4A, 0x10, 0xD2, 0x6B, 0x00, 0x04}};
inline constexpr IID IID_IFunctionInstance{
    0x5F1A0C01, 0x7D4B, 0x4E52, {0x9C, 0x31, 0x4A, 0x10, 0xD2, 0x6B, 0x00, 0x05}};
inline constexpr IID IID_IPropertyStore{0x5F1A0C01, 0x7D4B, 0x4E52, {0x9C, 0x31, 0x4A, 0x10, 0xD2, 0x6B, 0x00, 0x06}};

class IPropertyStore : public IUnknown {
public:
    virtual HRESULT GetCount(DWORD* count) = 0;
    virtual HRESULT GetAt(DWORD index, PROPERTYKEY* key) = 0;
    // A property the store does not hold gives VT_EMPTY and S_OK.
    virtual HRESULT GetValue(REFPROPERTYKEY key, PROPVARIANT* value) = 0;

protected:
    ~IPropertyStore() = default;
};

class IFunctionInstance : public IUnknown {
public:
    virtual HRESULT OpenPropertyStore(DWORD access, IPropertyStore** store) = 0;

protected:
    ~IFunctionInstance() = default;
};

class IFunctionInstanceCollection : public IUnknown {
public:
    virtual HRESULT GetCount(DWORD* count) = 0;
    // E_INVALIDARG for an index at or beyond the count.
    virtual HRESULT Item(DWORD index, IFunctionInstance** instance) = 0;

protected:
    ~IFunctionInstanceCollection() = default;
};

// Executing a query of the machine's providers answers at once (S_OK); a
// caller that also takes E_PENDING loses nothing.
class IFunctionInstanceCollectionQuery : public IUnknown {
public:
    virtual HRESULT Execute(IFunctionInstanceCollection** instances) = 0;

protected:
    ~IFunctionInstanceCollectionQuery() = default;
};

class IFunctionDiscoveryNotification;
using QUERYCONTEXT = std::uint64_t;

class IFunctionDiscovery : public IUnknown {
public:
    virtual HRESULT CreateInstanceCollectionQuery(LPCWSTR category, LPCWSTR subcategory, BOOL includeAllSubCategories,
                                                  IFunctionDiscoveryNotification* notification, QUERYCONTEXT* context,
                                                  IFunctionInstanceCollectionQuery** query) = 0;

protected:
    ~IFunctionDiscovery() = default;
};

namespace winapi {

// One device of the PnP provider. An empty identifier gives an instance
// without PKEY_PNPX_ID; no address one without PKEY_PNPX_IpAddress; one
// address comes as VT_LPWSTR unless `addressesAsVector` is set.
struct PnpxDevice {
    std::u16string pnpxId;
    std::vector<std::u16string> ipAddresses;
    bool addressesAsVector = false;
};

// The devices are reported in the order they were added. Win32 error codes.
DWORD AddPnpxDevice(const PnpxDevice& device);
DWORD ClearPnpxDevices();

}  // namespace winapi
