// The version resource of a program file.
#pragma once

#include "winapi/resources.h"
#include "winapi/types.h"

inline LPCWSTR const RT_VERSION = MAKEINTRESOURCEW(16);

struct VS_FIXEDFILEINFO {
    DWORD dwSignature;  // 0xFEEF04BD
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

inline constexpr DWORD VS_FFI_SIGNATURE = 0xFEEF04BD;

// The size of the file's version block (resource 1 of RT_VERSION, a
// VS_VERSIONINFO), 0 with the last error when it has none. The resources
// of a module file are its exported table: only the running program's own
// file is read here; any other existing file has none
// (ERROR_RESOURCE_DATA_NOT_FOUND), a missing one gives
// ERROR_FILE_NOT_FOUND. `handle` is set to 0.
DWORD GetFileVersionInfoSizeW(LPCWSTR fileName, LPDWORD handle);
// Copies the block; FALSE with ERROR_INSUFFICIENT_BUFFER when `length` is
// below its size.
BOOL GetFileVersionInfoW(LPCWSTR fileName, DWORD handle, DWORD length, LPVOID data);
// For the root block "\": the address of the block's VS_FIXEDFILEINFO and
// its size. FALSE for a block without one and for other sub-blocks (the
// string tables are not offered).
BOOL VerQueryValueW(LPCVOID block, LPCWSTR subBlock, LPVOID* buffer, UINT* length);
