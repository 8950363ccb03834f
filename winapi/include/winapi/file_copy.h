// Copying files and making temporary files.
#pragma once

#include "winapi/files.h"
#include "winapi/types.h"

inline constexpr DWORD COPY_FILE_FAIL_IF_EXISTS = 0x00000001;
inline constexpr DWORD COPY_FILE_COPY_SYMLINK = 0x00000800;

using LPPROGRESS_ROUTINE = DWORD (*)(LARGE_INTEGER totalSize, LARGE_INTEGER transferred, LARGE_INTEGER streamSize,
                                     LARGE_INTEGER streamTransferred, DWORD stream, DWORD reason, HANDLE source,
                                     HANDLE destination, LPVOID data);

// Copies the contents and the permission bits, replacing an existing file
// unless COPY_FILE_FAIL_IF_EXISTS (then ERROR_FILE_EXISTS). With
// COPY_FILE_COPY_SYMLINK a symbolic link is copied as a link; without it
// the file it points to is copied. A progress routine is not supported
// (ERROR_INVALID_PARAMETER). The copy appears whole or not at all.
BOOL CopyFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, LPPROGRESS_ROUTINE progress, LPVOID data, LPBOOL cancel,
                 DWORD flags);

// The name "<path>\<up to 3 characters of prefix><hex number>.TMP" into a
// buffer of MAX_PATH characters ("/" instead of "\" after a path written
// with "/"). With `unique` 0 the number is chosen and
// the file is created empty, so that no one else takes the name; another
// number is only formed into the name. Returns the number; 0 with the last
// error when the folder is missing or the name does not fit.
UINT GetTempFileNameW(LPCWSTR pathName, LPCWSTR prefix, UINT unique, LPWSTR tempFileName);
