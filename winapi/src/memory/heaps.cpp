// Private heaps as sets of blocks of the C library's allocator.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "winapi/kernel.h"
#include "winapi/memory.h"

namespace {

// Keeps, for each heap handle, a record of the blocks handed out through it with their requested
// sizes, while the memory itself comes from malloc and calloc. A handle is the address of its
// record and counts as live while that address is in one shared set, so a call looks the handle up
// before it touches the record. One mutex guards both the set and the contents of the records.
struct Heap {
    std::unordered_map<void*, SIZE_T> blocks;
    SIZE_T limit = 0;
    SIZE_T used = 0;
};

struct HeapTable {
    std::mutex mutex;
    std::unordered_set<Heap*> heaps;
};

HeapTable& Table() {
    static auto* const instance = new HeapTable;  // outlives static destructors
    return *instance;
}

Heap* ProcessHeap() {
    static Heap* const heap = [] {
        auto* created = new Heap;
        std::lock_guard lock(Table().mutex);
        Table().heaps.insert(created);
        return created;
    }();
    return heap;
}

// Under the table's lock.
Heap* LiveHeap(HANDLE handle) {
    auto* heap = static_cast<Heap*>(handle);
    return Table().heaps.contains(heap) ? heap : nullptr;
}

}  // namespace

HANDLE HeapCreate(DWORD, SIZE_T, SIZE_T maximumSize) {
    auto* heap = new Heap;
    heap->limit = maximumSize;
    std::lock_guard lock(Table().mutex);
    Table().heaps.insert(heap);
    return heap;
}

BOOL HeapDestroy(HANDLE handle) {
    // Compared before the lock is taken: the first call to ProcessHeap locks the same
    // non-recursive mutex to register its heap and would deadlock under it.
    if (handle == ProcessHeap()) return FALSE;
    std::lock_guard lock(Table().mutex);
    Heap* heap = LiveHeap(handle);
    if (heap == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    for (const auto& [block, size] : heap->blocks) std::free(block);
    Table().heaps.erase(heap);
    delete heap;
    return TRUE;
}

HANDLE GetProcessHeap() { return ProcessHeap(); }

LPVOID HeapAlloc(HANDLE handle, DWORD flags, SIZE_T bytes) {
    ProcessHeap();
    std::lock_guard lock(Table().mutex);
    Heap* heap = LiveHeap(handle);
    if (heap == nullptr) return nullptr;
    // A limit of 0 means no limit. Testing bytes first keeps limit - bytes from wrapping. With
    // limit 100 and 60 used, a request for 41 fails because 60 > 59, while one for 40 passes.
    if (heap->limit != 0 && (bytes > heap->limit || heap->used > heap->limit - bytes)) return nullptr;
    // A request for 0 bytes takes one byte, so that it still gets an address of its own; the
    // record keeps the size 0.
    void* block =
        (flags & HEAP_ZERO_MEMORY) != 0 ? std::calloc(bytes == 0 ? 1 : bytes, 1) : std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) return nullptr;
    heap->blocks.emplace(block, bytes);
    heap->used += bytes;
    return block;
}

BOOL HeapFree(HANDLE handle, DWORD, LPVOID block) {
    if (block == nullptr) return TRUE;
    std::lock_guard lock(Table().mutex);
    Heap* heap = LiveHeap(handle);
    if (heap == nullptr || !heap->blocks.contains(block)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto found = heap->blocks.find(block);
    heap->used -= found->second;
    heap->blocks.erase(found);
    std::free(block);
    return TRUE;
}

SIZE_T HeapSize(HANDLE handle, DWORD, LPCVOID block) {
    std::lock_guard lock(Table().mutex);
    Heap* heap = LiveHeap(handle);
    // Zero is a real size here, so failure needs a value of its own.
    if (heap == nullptr) return static_cast<SIZE_T>(-1);
    const auto found = heap->blocks.find(const_cast<void*>(block));
    return found != heap->blocks.end() ? found->second : static_cast<SIZE_T>(-1);
}
