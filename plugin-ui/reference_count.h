// The interlocked reference count of the plug-in's COM objects: 1 after
// creation.
#pragma once

#include "winapi/kernel.h"
#include "winapi/types.h"

namespace varnel {

class ReferenceCount {
public:
    ULONG Increment() { return static_cast<ULONG>(InterlockedIncrement(&count_)); }
    ULONG Decrement() { return static_cast<ULONG>(InterlockedDecrement(&count_)); }

private:
    volatile LONG count_ = 1;
};

}  // namespace varnel
