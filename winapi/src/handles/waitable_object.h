// A kernel object that WaitForSingleObject waits for: processes, threads
// and change notifications.
#pragma once

#include "handles/handle_table.h"
#include "winapi/types.h"

namespace winapi {

class WaitableObject : public KernelObject {
public:
    // WAIT_OBJECT_0 once the object is signalled, WAIT_TIMEOUT when it was
    // not within `milliseconds` (INFINITE: no limit), WAIT_FAILED with the
    // last error set.
    virtual DWORD Wait(DWORD milliseconds) = 0;
};

}  // namespace winapi
