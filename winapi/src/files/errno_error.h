// Windows error codes for the errno values of failed system calls.
#pragma once

#include <string>

#include "winapi/types.h"

namespace winapi {

DWORD Win32ErrorFromErrno(int error);

// ENOENT means ERROR_PATH_NOT_FOUND when the folder of `path` is missing
// too, else ERROR_FILE_NOT_FOUND; other values as Win32ErrorFromErrno.
DWORD Win32ErrorForPath(int error, const std::string& path);

}  // namespace winapi
