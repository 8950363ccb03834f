// LocalAlloc and LocalFree of crypt.h.
#include <cstdlib>

#include "winapi/crypt.h"
#include "winapi/kernel.h"

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
    // malloc(0) may return null, so an empty request gets one byte and null is left to mean
    // failure.
    const SIZE_T size = bytes == 0 ? 1 : bytes;
    void* memory = (flags & LMEM_ZEROINIT) != 0 ? std::calloc(1, size) : std::malloc(size);
    if (memory == nullptr) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return memory;
}

HLOCAL LocalFree(HLOCAL memory) {
    std::free(memory);
    return nullptr;
}
