/*
 * Maps handle values to shared kernel objects, with one mutex around each access to the map.
 * Lookup copies the shared pointer while the lock is held, so the object survives a removal by
 * another thread. Removal tests the object and erases it in one locked step.
 */
#include "handles/handle_table.h"

#include <mutex>
#include <unordered_map>

namespace winapi {

namespace {

struct HandleTable {
    std::mutex mutex;
    std::unordered_map<ULONG_PTR, std::shared_ptr<KernelObject>> objects;
    // Multiples of 4 as on Windows, far below the predefined registry keys.
    ULONG_PTR next = 0x1000;
};

HandleTable& Table() {
    static HandleTable* const instance = new HandleTable;  // outlives static destructors
    return *instance;
}

}  // namespace

HANDLE InsertHandle(std::shared_ptr<KernelObject> object) {
    HandleTable& handles = Table();
    std::lock_guard lock(handles.mutex);
    // Values run 0x1000, 0x1004 and so on, so a null handle is never found.
    const ULONG_PTR value = handles.next;
    handles.next += 4;
    handles.objects.emplace(value, std::move(object));
    return reinterpret_cast<HANDLE>(value);
}

std::shared_ptr<KernelObject> FindHandle(HANDLE handle) {
    HandleTable& handles = Table();
    std::lock_guard lock(handles.mutex);
    const auto found = handles.objects.find(reinterpret_cast<ULONG_PTR>(handle));
    return found != handles.objects.end() ? found->second : nullptr;
}

bool RemoveHandleIf(HANDLE handle, bool (*isWanted)(const KernelObject&)) {
    std::shared_ptr<KernelObject> removed;
    HandleTable& handles = Table();
    {
        std::lock_guard lock(handles.mutex);
        const auto found = handles.objects.find(reinterpret_cast<ULONG_PTR>(handle));
        // The predicate runs with the lock held, so it must not call back into the table: the
        // mutex is not recursive.
        if (found == handles.objects.end() || !isWanted(*found->second)) return false;
        removed = std::move(found->second);
        handles.objects.erase(found);
    }
    return true;  // `removed` lets go outside the lock: closing may do I/O
}

}  // namespace winapi
