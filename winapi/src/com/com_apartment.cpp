// The calling thread's COM apartment and the task allocator.
#include "com/com_apartment.h"

#include <cstdlib>

#include "winapi/com.h"

namespace {

// Counts the successful CoInitializeEx calls this thread has not yet undone. The model means
// something only while the count is above zero.
struct Apartment {
    int initialisations = 0;
    DWORD model = COINIT_MULTITHREADED;
};

thread_local Apartment t_apartment;

DWORD ModelOf(DWORD coInit) { return coInit & COINIT_APARTMENTTHREADED; }

}  // namespace

namespace winapi {

bool ThreadHasApartment() { return t_apartment.initialisations > 0; }

}  // namespace winapi

HRESULT CoInitializeEx(LPVOID /*reserved*/, DWORD coInit) {
    if (t_apartment.initialisations > 0) {
        // The count stays as it was, so a refused call must not be paired with CoUninitialize.
        if (ModelOf(coInit) != t_apartment.model) return RPC_E_CHANGED_MODE;
        ++t_apartment.initialisations;
        // S_FALSE is a success and has been counted, so it needs its own CoUninitialize.
        return S_FALSE;
    }
    t_apartment.model = ModelOf(coInit);
    t_apartment.initialisations = 1;
    return S_OK;
}

void CoUninitialize() {
    if (t_apartment.initialisations > 0) --t_apartment.initialisations;
}

// malloc(0) may return null, which would look like exhausted memory.
LPVOID CoTaskMemAlloc(SIZE_T bytes) { return std::malloc(bytes == 0 ? 1 : bytes); }

void CoTaskMemFree(LPVOID memory) { std::free(memory); }
