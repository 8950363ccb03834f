// Random numbers from the system's cryptographic generator.
#pragma once

#include "winapi/types.h"

using NTSTATUS = LONG;
using BCRYPT_ALG_HANDLE = void*;

inline constexpr NTSTATUS STATUS_SUCCESS = 0;
inline constexpr NTSTATUS STATUS_UNSUCCESSFUL = static_cast<NTSTATUS>(0xC0000001);
inline constexpr NTSTATUS STATUS_INVALID_PARAMETER = static_cast<NTSTATUS>(0xC000000D);

inline constexpr ULONG BCRYPT_USE_SYSTEM_PREFERRED_RNG = 0x00000002;

// Only the system's preferred generator (no algorithm handle, that flag).
NTSTATUS BCryptGenRandom(BCRYPT_ALG_HANDLE algorithm, BYTE* buffer, ULONG bufferSize, ULONG flags);
