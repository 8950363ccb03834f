// A failing call leaves its code as the thread's last error and returns its
// failure value in one step: `return FailWith(ERROR_INVALID_PARAMETER, FALSE);`.
#pragma once

#include "winapi/kernel.h"

namespace winapi {

template <class Result>
Result FailWith(DWORD error, Result result) {
    SetLastError(error);
    return result;
}

}  // namespace winapi
