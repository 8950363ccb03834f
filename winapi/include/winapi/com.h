// COM basics: GUIDs, the HRESULT values, IUnknown and IClassFactory, the
// thread's apartment, the task allocator and the creation of the system's
// own classes (the Function Discovery object of
// winapi/function_discovery.h is the one class the machine has).
//
// Interfaces are C++ classes with pure virtual operations and no virtual
// destructor, so that their virtual tables hold exactly the interface's
// slots in declaration order, bases first, as a COM caller expects.
// Reference counts of the objects behind them change through the
// interlocked functions of winapi/kernel.h.
#pragma once

#include "winapi/kernel.h"
#include "winapi/types.h"

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

static_assert(sizeof(GUID) == 16);

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
inline constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

// HRESULT values are 32-bit patterns; the failure codes have the top bit set.
constexpr HRESULT MakeHresult(DWORD bits) { return static_cast<HRESULT>(bits); }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeHresult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeHresult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeHresult(0x80004003);
inline constexpr HRESULT E_FAIL = MakeHresult(0x80004005);
inline constexpr HRESULT E_OUTOFMEMORY = MakeHresult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeHresult(0x80070057);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHresult(0x80040110);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHresult(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHresult(0x80040154);
inline constexpr HRESULT CO_E_NOTINITIALIZED = MakeHresult(0x800401F0);
inline constexpr HRESULT RPC_E_CHANGED_MODE = MakeHresult(0x80010106);
inline constexpr HRESULT E_PENDING = MakeHresult(0x8000000A);

inline constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
inline constexpr bool FAILED(HRESULT result) { return result < 0; }

// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
// {00000001-0000-0000-C000-000000000046}
inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

class IUnknown {
public:
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

// The reference count of a COM object: 1 when the object is made, changed
// only by interlocked increments and decrements, which answer the new count.
class InterlockedReferenceCount {
public:
    ULONG Increment() { return static_cast<ULONG>(InterlockedIncrement(&count_)); }
    ULONG Decrement() { return static_cast<ULONG>(InterlockedDecrement(&count_)); }
    LONG Current() const { return InterlockedCompareExchange(&count_, 0, 0); }

private:
    mutable volatile LONG count_ = 1;
};

// The calling thread's apartment. The first CoInitializeEx of a thread
// answers S_OK, each further one of the same model S_FALSE, one of the
// other model RPC_E_CHANGED_MODE (and counts nothing); every call that
// succeeded wants its CoUninitialize.
inline constexpr DWORD COINIT_MULTITHREADED = 0x0;
inline constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;

HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
void CoUninitialize();

// The task allocator: what COM hands out (texts of property values) is
// freed with CoTaskMemFree.
LPVOID CoTaskMemAlloc(SIZE_T bytes);
void CoTaskMemFree(LPVOID memory);

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_ALL =
    CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

// CO_E_NOTINITIALIZED on a thread without an apartment; REGDB_E_CLASSNOTREG
// for a class the machine does not have; CLASS_E_NOAGGREGATION with an
// outer object; E_NOINTERFACE when the object lacks the interface.
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, LPVOID* object);

// The two exports of an in-process COM server.
using DllGetClassObjectFunction = HRESULT (*)(REFCLSID clsid, REFIID riid, void** object);
using DllCanUnloadNowFunction = HRESULT (*)();
