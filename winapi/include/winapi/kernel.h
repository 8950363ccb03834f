// Kernel services: the thread's last error, clocks and sleeping, critical
// sections and interlocked arithmetic.
#pragma once

#include "winapi/types.h"

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_INVALID_FUNCTION = 1;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_INVALID_DATA = 13;
inline constexpr DWORD ERROR_OUTOFMEMORY = 14;
inline constexpr DWORD ERROR_NOT_SUPPORTED = 50;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_MORE_DATA = 234;
inline constexpr DWORD ERROR_ARITHMETIC_OVERFLOW = 534;
inline constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;
inline constexpr DWORD ERROR_CANCELLED = 1223;

DWORD GetLastError();
void SetLastError(DWORD error);

// Clocks. All of them read CLOCK_MONOTONIC, so they never go backwards.
// The performance counter ticks 10,000,000 times a second (100 ns).
inline constexpr DWORD INFINITE = 0xFFFFFFFF;

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency);
BOOL QueryPerformanceCounter(LARGE_INTEGER* performanceCount);
DWORD GetTickCount();
ULONGLONG GetTickCount64();
// Sleep(0) gives up the rest of the time slice; Sleep(INFINITE) never returns.
void Sleep(DWORD milliseconds);

// A recursive lock. A zero-initialised object (a static, or `= {}`) is ready
// for InitializeCriticalSection; it must not be entered before that, nor
// after DeleteCriticalSection until it is initialised again.
struct CRITICAL_SECTION {
    void* Lock;                   // the mutex in Storage once initialised, else null
    alignas(8) BYTE Storage[40];  // the recursive mutex itself, built in place
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

void InitializeCriticalSection(LPCRITICAL_SECTION criticalSection);
void EnterCriticalSection(LPCRITICAL_SECTION criticalSection);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION criticalSection);
void LeaveCriticalSection(LPCRITICAL_SECTION criticalSection);
void DeleteCriticalSection(LPCRITICAL_SECTION criticalSection);

// Sequentially consistent atomic operations on plain LONG variables.
// Increment, Decrement return the new value; Exchange, ExchangeAdd and
// CompareExchange return the value the variable held before.
LONG InterlockedIncrement(volatile LONG* addend);
LONG InterlockedDecrement(volatile LONG* addend);
LONG InterlockedExchange(volatile LONG* target, LONG value);
LONG InterlockedExchangeAdd(volatile LONG* addend, LONG value);
LONG InterlockedCompareExchange(volatile LONG* destination, LONG exchange, LONG comparand);

LONG64 InterlockedIncrement64(volatile LONG64* addend);
LONG64 InterlockedDecrement64(volatile LONG64* addend);
LONG64 InterlockedExchange64(volatile LONG64* target, LONG64 value);
LONG64 InterlockedExchangeAdd64(volatile LONG64* addend, LONG64 value);
LONG64 InterlockedCompareExchange64(volatile LONG64* destination, LONG64 exchange, LONG64 comparand);
