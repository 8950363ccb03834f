// The process's table of kernel-object handles: files, printers, registry
// keys and the kinds later families add. A handle value is never reused,
// so a closed or made-up handle is recognised instead of reaching freed
// memory; objects are shared, so a call in progress keeps its object alive
// while another thread closes the handle.
#pragma once

#include <memory>

#include "winapi/types.h"

namespace winapi {

class KernelObject {
public:
    virtual ~KernelObject() = default;
    // Printers and registry keys have close functions of their own.
    virtual bool ClosesWithCloseHandle() const { return true; }
};

HANDLE InsertHandle(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);

template <class T>
std::shared_ptr<T> FindHandleOf(HANDLE handle) {
    return std::dynamic_pointer_cast<T>(FindHandle(handle));
}

bool RemoveHandleIf(HANDLE handle, bool (*isWanted)(const KernelObject&));

// Removes the handle when it names an object of type T; false otherwise.
// The object goes when its last user lets it go.
template <class T>
bool RemoveHandleOf(HANDLE handle) {
    return RemoveHandleIf(handle,
                          [](const KernelObject& object) { return dynamic_cast<const T*>(&object) != nullptr; });
}

}  // namespace winapi
