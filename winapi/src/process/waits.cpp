// Waiting for a waitable object, whatever its kind.
#include "handles/waitable_object.h"
#include "last_error_result.h"
#include "winapi/kernel.h"
#include "winapi/process.h"

using namespace winapi;

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    const auto waitable = FindHandleOf<WaitableObject>(object);
    if (waitable == nullptr) return FailWith(ERROR_INVALID_HANDLE, WAIT_FAILED);
    return waitable->Wait(milliseconds);
}
