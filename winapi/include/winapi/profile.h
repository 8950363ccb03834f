// Reading initialisation files: one value of one section of an INI file.
#pragma once

#include "winapi/types.h"

// The value of `keyName` in section `appName` of the file, else
// `defaultValue` (null: empty) without its trailing blanks. Sections and
// keys compare without regard to ASCII case; the first section and the
// first key of a name count. A value loses the blanks around it, and a
// pair of equal quotes (' or ") that encloses it. The text is cut to
// `size` - 1 characters and terminated; the answer is the number of
// characters stored. A file without a byte-order mark is read as UTF-8 (the
// ANSI code page here), one with a UTF-8 or UTF-16 little-endian mark in
// that encoding; a line that cannot be decoded is passed over. A relative
// path names a file in the current folder. A missing or unreadable file
// gives the default with the last error ERROR_FILE_NOT_FOUND. Listing the
// sections (null `appName`) or the keys (null `keyName`) is not offered:
// 0 with ERROR_INVALID_PARAMETER, as for a null file name.
DWORD GetPrivateProfileStringW(LPCWSTR appName, LPCWSTR keyName, LPCWSTR defaultValue, LPWSTR returnedString,
                               DWORD size, LPCWSTR fileName);
