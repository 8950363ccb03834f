// File mappings backed by the page file: shared memory that a process
// makes under a name and another process of the same user opens by it.
//
// A named mapping is a POSIX shared-memory object of mode 0600, created
// exclusively: a name in use gives the handle of the mapping that has it,
// with ERROR_ALREADY_EXISTS, and a creator that wants a mapping of its own
// closes that handle and takes another name. Names are private to the
// machine root and the user; a mapping of another user is never opened
// (ERROR_ACCESS_DENIED). The name lives until the handle that created it
// is closed. Mappings of files are not supported (ERROR_NOT_SUPPORTED).
#pragma once

#include "winapi/files.h"
#include "winapi/types.h"

inline constexpr DWORD ERROR_INVALID_ADDRESS = 487;

inline constexpr DWORD PAGE_READONLY = 0x02;
inline constexpr DWORD PAGE_READWRITE = 0x04;

inline constexpr DWORD FILE_MAP_WRITE = 0x0002;
inline constexpr DWORD FILE_MAP_READ = 0x0004;
inline constexpr DWORD FILE_MAP_ALL_ACCESS = 0x000F001F;

// `file` must be INVALID_HANDLE_VALUE; the size must not be 0. The last
// error is ERROR_SUCCESS for a new mapping.
HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES attributes, DWORD protect, DWORD maximumSizeHigh,
                          DWORD maximumSizeLow, LPCWSTR name);

// ERROR_FILE_NOT_FOUND when no mapping has the name.
HANDLE OpenFileMappingW(DWORD desiredAccess, BOOL inheritHandle, LPCWSTR name);

// A view of `bytes` bytes from the offset (0: to the end); a view past the
// mapping's end gives ERROR_ACCESS_DENIED. The view stays usable after the
// mapping's handle is closed, until it is unmapped.
LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes);
BOOL UnmapViewOfFile(LPCVOID baseAddress);
