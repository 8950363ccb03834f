// Heaps and address checks.
//
// A private heap hands out blocks that HeapDestroy frees all at once; the
// process heap is never destroyed. Blocks are aligned for any type.
#pragma once

#include "winapi/types.h"

inline constexpr DWORD HEAP_ZERO_MEMORY = 0x00000008;

// A heap whose blocks together may not exceed `maximumSize` (0: no limit).
HANDLE HeapCreate(DWORD options, SIZE_T initialSize, SIZE_T maximumSize);
BOOL HeapDestroy(HANDLE heap);
HANDLE GetProcessHeap();

// Null when the heap is not one of HeapCreate or GetProcessHeap, or its
// limit would be exceeded.
LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
// FALSE with ERROR_INVALID_PARAMETER for a block the heap did not give; a
// null block is accepted.
BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID block);
// The block's size; (SIZE_T)-1 for a block the heap did not give.
SIZE_T HeapSize(HANDLE heap, DWORD flags, LPCVOID block);

// TRUE unless every byte of the range lies in memory the process may
// write; a size of 0 is never bad.
BOOL IsBadWritePtr(LPVOID address, UINT_PTR size);
