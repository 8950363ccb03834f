// The registry: the hives HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE of the
// machine root, keys below them and typed values in the keys.
//
// Every function returns its Windows error code and leaves the thread's
// last error alone. Key and value names compare without regard to the case
// of ASCII letters and keep the case they were created with. A value holds
// its type and its bytes exactly as they were set (a REG_SZ keeps the
// terminator the caller counted in).
//
// The size-query protocol of RegQueryValueExW and RegEnumValueW: with a
// null data buffer and a size, the size is set to the value's length and
// the call succeeds; with a buffer too small, ERROR_MORE_DATA, the size set
// to the length needed, and nothing written into the buffer.
//
// Every change is written to the machine root at once and atomically;
// several processes can share the root, and each read sees the last
// complete write. Changes through a key opened in a transaction
// (winapi/transactions.h) wait for its commit instead.
#pragma once

#include "winapi/files.h"
#include "winapi/types.h"

inline constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
inline constexpr DWORD ERROR_BADDB = 1009;
inline constexpr DWORD ERROR_BADKEY = 1010;
inline constexpr DWORD ERROR_KEY_DELETED = 1018;

struct HKEY__;
using HKEY = HKEY__*;
using PHKEY = HKEY*;
using REGSAM = DWORD;
using LSTATUS = LONG;

inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001));
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000002));

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_DWORD_BIG_ENDIAN = 5;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// The functions that take a sub-key path (RegOpenKeyExW, RegCreateKeyExW,
// RegDeleteKeyW, RegDeleteTreeW) keep the registry's limits: a path with a
// key name over 255 characters, or one that reaches more than 512 levels
// below the top of its hive, gives ERROR_INVALID_PARAMETER.

// A null or empty sub-key opens the key itself again. A missing key gives
// ERROR_FILE_NOT_FOUND. The handle allows what `desired` asks for (the
// WOW64 view flags are accepted and make no difference).
LSTATUS RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result);

// Creates the key and any missing keys above it; `disposition` tells
// whether it was there already. Needs KEY_CREATE_SUB_KEY on `key`. The
// class, options and security attributes are accepted and not kept.
LSTATUS RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options, REGSAM desired,
                        const LPSECURITY_ATTRIBUTES securityAttributes, PHKEY result, LPDWORD disposition);

LSTATUS RegCloseKey(HKEY key);

// A null or empty value name is the key's default value. A missing value
// gives ERROR_FILE_NOT_FOUND; a handle without KEY_QUERY_VALUE
// ERROR_ACCESS_DENIED.
LSTATUS RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data, LPDWORD dataSize);

// Needs KEY_SET_VALUE on the handle (else ERROR_ACCESS_DENIED).
LSTATUS RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);

LSTATUS RegDeleteValueW(HKEY key, LPCWSTR valueName);

// Deletes a key that has no sub-keys; one with sub-keys, or a hive itself,
// gives ERROR_ACCESS_DENIED.
LSTATUS RegDeleteKeyW(HKEY key, LPCWSTR subKey);

// Keys opened in a transaction. Values set and deleted through them, and
// the keys these functions create and delete, are kept by the transaction
// until it ends; reads and listings through them see the hive as the
// transaction first read it, with the transaction's changes made on it.
// The other functions that take a key (RegOpenKeyExW, RegCreateKeyExW,
// RegDeleteKeyW, RegDeleteTreeW) take a transacted key as a plain one:
// what they do is not part of the transaction. The extended parameter
// must be null.
LSTATUS RegOpenKeyTransactedW(HKEY key, LPCWSTR subKey, DWORD options, REGSAM desired, PHKEY result, HANDLE transaction,
                              LPVOID extendedParameter);
LSTATUS RegCreateKeyTransactedW(HKEY key, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                                REGSAM desired, const LPSECURITY_ATTRIBUTES securityAttributes, PHKEY result,
                                LPDWORD disposition, HANDLE transaction, LPVOID extendedParameter);
// `desired` (the WOW64 view) makes no difference.
LSTATUS RegDeleteKeyTransactedW(HKEY key, LPCWSTR subKey, REGSAM desired, DWORD reserved, HANDLE transaction,
                                LPVOID extendedParameter);

// Deletes the sub-key with everything below it; with a null or empty
// sub-key, everything below `key` and its values, `key` itself staying.
LSTATUS RegDeleteTreeW(HKEY key, LPCWSTR subKey);

// The sub-keys in the order they were created. `nameLength` holds the
// buffer's size in characters on entry and the name's length without the
// terminator on return; a buffer too small gives ERROR_MORE_DATA. An index
// at or past the end gives ERROR_NO_MORE_ITEMS. The class comes back empty
// and the write time as 0.
LSTATUS RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameLength, LPDWORD reserved, LPWSTR keyClass,
                      LPDWORD classLength, PFILETIME lastWriteTime);

// The values in the order they were first set, with the name as in
// RegEnumKeyExW and the data by the size-query protocol.
LSTATUS RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameLength, LPDWORD reserved, LPDWORD type,
                      LPBYTE data, LPDWORD dataSize);

// Counts and the longest name (in characters, without terminator) and
// value (in bytes); any output may be null.
LSTATUS RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classLength, LPDWORD reserved, LPDWORD subKeys,
                         LPDWORD maxSubKeyLength, LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength,
                         LPDWORD maxValueLength, LPDWORD securityDescriptorSize, PFILETIME lastWriteTime);
