// Per-user data protection: CryptProtectData seals bytes so that only the
// same user of the same machine can read them back with CryptUnprotectData.
//
// The seal is AES-256-GCM under a key of the user's own (a 32-byte file of
// mode 0600 in the machine root, made on first use). The optional entropy
// must be given again to unprotect; a blob that was changed, sealed under
// another key or with other entropy, or that is no blob at all fails with
// ERROR_INVALID_DATA, so callers can tell values stored before protection
// existed from protected ones.
//
// Both functions allocate their outputs with LocalAlloc; free them with
// LocalFree. No prompt is ever shown: the prompt structure is ignored.
#pragma once

#include "winapi/types.h"

using HLOCAL = void*;

inline constexpr UINT LMEM_FIXED = 0x0000;
inline constexpr UINT LMEM_ZEROINIT = 0x0040;

// LMEM_FIXED memory (zero-filled with LMEM_ZEROINIT); null with
// ERROR_NOT_ENOUGH_MEMORY when none is left. A size of 0 gives a valid
// block too.
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes);
// Null on success.
HLOCAL LocalFree(HLOCAL memory);

struct DATA_BLOB {
    DWORD cbData;
    BYTE* pbData;
};
using PDATA_BLOB = DATA_BLOB*;

struct CRYPTPROTECT_PROMPTSTRUCT {
    DWORD cbSize;
    DWORD dwPromptFlags;
    void* hwndApp;
    LPCWSTR szPrompt;
};

inline constexpr DWORD CRYPTPROTECT_UI_FORBIDDEN = 0x1;
// Machine-wide protection is not offered: this flag gives ERROR_INVALID_PARAMETER.
inline constexpr DWORD CRYPTPROTECT_LOCAL_MACHINE = 0x4;

// A null input or output, or input bytes missing behind a non-zero size,
// give ERROR_INVALID_PARAMETER. The description (may be null) travels in
// the blob and comes back from CryptUnprotectData.
BOOL CryptProtectData(DATA_BLOB* dataIn, LPCWSTR dataDescription, DATA_BLOB* optionalEntropy, void* reserved,
                      CRYPTPROTECT_PROMPTSTRUCT* prompt, DWORD flags, DATA_BLOB* dataOut);
// `dataDescription`, when not null, receives the description (LocalAlloc).
BOOL CryptUnprotectData(DATA_BLOB* dataIn, LPWSTR* dataDescription, DATA_BLOB* optionalEntropy, void* reserved,
                        CRYPTPROTECT_PROMPTSTRUCT* prompt, DWORD flags, DATA_BLOB* dataOut);
