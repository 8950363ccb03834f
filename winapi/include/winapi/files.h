// Files and folders: opening, reading and writing files through handles,
// attributes, folders and the long form of a path.
//
// Paths are UTF-16; they are converted to the native UTF-8 path, and "\"
// is accepted as a separator beside "/". Failures set the thread's last
// error to the Windows code of the cause (missing file or folder, access,
// existing file, full disk).
#pragma once

#include "winapi/types.h"

inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_TOO_MANY_OPEN_FILES = 4;
inline constexpr DWORD ERROR_WRITE_PROTECT = 19;
inline constexpr DWORD ERROR_GEN_FAILURE = 31;
inline constexpr DWORD ERROR_SHARING_VIOLATION = 32;
inline constexpr DWORD ERROR_HANDLE_EOF = 38;
inline constexpr DWORD ERROR_NEGATIVE_SEEK = 131;
inline constexpr DWORD ERROR_FILE_EXISTS = 80;
inline constexpr DWORD ERROR_DISK_FULL = 112;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_DIR_NOT_EMPTY = 145;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
inline constexpr DWORD ERROR_DIRECTORY = 267;

inline constexpr DWORD MAX_PATH = 260;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using PFILETIME = FILETIME*;

// Accepted and ignored: files of the machine root are private to its user.
struct SECURITY_ATTRIBUTES {
    DWORD nLength;
    LPVOID lpSecurityDescriptor;
    BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Overlapped input and output is not supported: pass null.
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

using LPHANDLE = HANDLE*;
using PLARGE_INTEGER = LARGE_INTEGER*;

inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

inline constexpr DWORD GENERIC_READ = 0x80000000;
inline constexpr DWORD GENERIC_WRITE = 0x40000000;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

inline constexpr DWORD FILE_FLAG_DELETE_ON_CLOSE = 0x04000000;
// A hint only.
inline constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000;

inline constexpr DWORD FILE_BEGIN = 0;
inline constexpr DWORD FILE_CURRENT = 1;
inline constexpr DWORD FILE_END = 2;

// Share modes are accepted but not enforced. CREATE_ALWAYS and OPEN_ALWAYS
// on an existing file succeed and set the last error to
// ERROR_ALREADY_EXISTS. With FILE_FLAG_DELETE_ON_CLOSE the file goes away
// when its handle is closed. A folder cannot be opened (ERROR_ACCESS_DENIED).
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode, LPSECURITY_ATTRIBUTES securityAttributes,
                   DWORD creationDisposition, DWORD flagsAndAttributes, HANDLE templateFile);

// Reading at the end of the file succeeds with 0 bytes read. Without
// GENERIC_READ (GENERIC_WRITE for WriteFile) on the handle: ERROR_ACCESS_DENIED.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD numberOfBytesToRead, LPDWORD numberOfBytesRead,
              LPOVERLAPPED overlapped);
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD numberOfBytesToWrite, LPDWORD numberOfBytesWritten,
               LPOVERLAPPED overlapped);
BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER fileSize);
// Moves the file position from the begin, the current position or the end;
// a position before the begin fails with ERROR_NEGATIVE_SEEK. The new
// position goes to `newPosition` unless it is null.
BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPosition, DWORD moveMethod);

// Closes any handle of the kernel object family (files, and the object
// kinds other headers add). A printer handle needs ClosePrinter and a
// registry key RegCloseKey: CloseHandle refuses them with ERROR_INVALID_HANDLE.
BOOL CloseHandle(HANDLE object);

BOOL DeleteFileW(LPCWSTR fileName);
BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES securityAttributes);
BOOL RemoveDirectoryW(LPCWSTR pathName);

// FILE_ATTRIBUTE_DIRECTORY for a folder, FILE_ATTRIBUTE_READONLY when the
// owner may not write, FILE_ATTRIBUTE_NORMAL when neither applies;
// INVALID_FILE_ATTRIBUTES with the last error when nothing is there.
DWORD GetFileAttributesW(LPCWSTR fileName);

// Expands every component of an existing path that is written in the
// short 8.3 form ("LONGNA~1.DLL") to the entry of its folder that the
// short form stands for; other components pass unchanged. The source and
// the buffer may be the same. Returns the length without the terminator,
// or, when the buffer is too small, the size needed with the terminator;
// 0 with the last error when the path does not exist.
DWORD GetLongPathNameW(LPCWSTR shortPath, LPWSTR longPath, DWORD bufferLength);

// The short 8.3 form of each component of an existing path, the names a
// folder listing gives in the order of the listing (name sorted), the
// first six letters and digits, "~" and a number, and the first three
// letters of the extension, upper-cased. Same returns as GetLongPathNameW.
DWORD GetShortPathNameW(LPCWSTR longPath, LPWSTR shortPath, DWORD bufferLength);

// Folder searches. The pattern's last component may hold "*" (any run of
// characters) and "?" (any one character) and matches names without
// regard to the case of ASCII letters; the entries of the folder ("." and
// ".." left out) come in the order of their names, ASCII case ignored.
// No match: INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND (a missing
// folder: ERROR_PATH_NOT_FOUND). After the last entry FindNextFileW fails
// with ERROR_NO_MORE_FILES. The short name comes back empty.
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;
static_assert(sizeof(WIN32_FIND_DATAW) == 592);

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findFileData);
BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findFileData);
BOOL FindClose(HANDLE findFile);

// The process's current folder without a closing separator, by the
// length protocol of GetLongPathNameW.
DWORD GetCurrentDirectoryW(DWORD bufferLength, LPWSTR buffer);
