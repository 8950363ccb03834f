// Creating the system's own COM classes by class id.
#include "com/com_apartment.h"
#include "com/com_object.h"
#include "discovery/function_discovery_objects.h"
#include "winapi/com.h"

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD /*context*/, REFIID riid, LPVOID* object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // The result is already null here, so the refusals below leave the caller a null pointer.
    if (!winapi::ThreadHasApartment()) return CO_E_NOTINITIALIZED;
    if (clsid != CLSID_FunctionDiscovery) return REGDB_E_CLASSNOTREG;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IFunctionDiscovery* discovery = winapi::NewFunctionDiscovery();
    if (discovery == nullptr) return E_OUTOFMEMORY;
    // QueryInterface adds the caller's reference and Release drops the maker's, so a refused riid
    // does not leak the object.
    return winapi::HandOut(discovery, riid, object);
}
