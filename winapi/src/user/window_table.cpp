// The process's windows and window classes of window_object.h, by handle and by class name.
#include <map>

#include "store/name_compare.h"
#include "user/window_object.h"

namespace winapi {

namespace {

// Handle values only grow, so the ordering of the map by key is also the creation order that
// ChildrenOf passes on.
struct WindowTable {
    std::map<ULONG_PTR, std::shared_ptr<WindowObject>> windows;            // in creation order
    std::map<std::u16string, std::shared_ptr<const WindowClass>> classes;  // by folded name
    // Even numbers from here on, like window handles on Windows.
    ULONG_PTR next = 0x10010;
};

WindowTable& Table() {
    static auto* const instance = new WindowTable;  // outlives static destructors
    return *instance;
}

}  // namespace

std::recursive_mutex& WindowLock() {
    // Never destroyed, like the table, so code that runs during static destruction can still take
    // it.
    static auto* const lock = new std::recursive_mutex;
    return *lock;
}

// The returned pointer keeps the object alive even if the window is removed from the table
// meanwhile, but its fields still need the lock.
std::shared_ptr<WindowObject> FindWindowObject(HWND window) {
    std::lock_guard lock(WindowLock());
    const auto found = Table().windows.find(reinterpret_cast<ULONG_PTR>(window));
    return found != Table().windows.end() ? found->second : nullptr;
}

HWND InsertWindowObject(std::shared_ptr<WindowObject> window) {
    std::lock_guard lock(WindowLock());
    const ULONG_PTR value = Table().next;
    // The counter never goes back, which keeps handles unique: the first window gets 0x10010, the
    // next 0x10012.
    Table().next += 2;
    window->handle = reinterpret_cast<HWND>(value);
    Table().windows.emplace(value, std::move(window));
    return reinterpret_cast<HWND>(value);
}

void RemoveWindowObject(HWND window) {
    std::lock_guard lock(WindowLock());
    Table().windows.erase(reinterpret_cast<ULONG_PTR>(window));
}

// Returns a copy of the list, so a caller can destroy windows while walking it. Owned windows
// count as top-level, since their parent is null.
std::vector<std::shared_ptr<WindowObject>> ChildrenOf(HWND parent) {
    std::lock_guard lock(WindowLock());
    std::vector<std::shared_ptr<WindowObject>> children;
    for (const auto& [value, window] : Table().windows) {
        if (window->parent == parent) children.push_back(window);
    }
    return children;
}

bool RegisterWindowClass(WindowClass windowClass) {
    std::lock_guard lock(WindowLock());
    // The key is made before the class is moved away. An existing name is not replaced: emplace
    // then inserts nothing and the result is false.
    std::u16string key = store::FoldName(windowClass.name);
    return Table().classes.emplace(std::move(key), std::make_shared<WindowClass>(std::move(windowClass))).second;
}

std::shared_ptr<const WindowClass> FindWindowClass(std::u16string_view name) {
    std::lock_guard lock(WindowLock());
    const auto found = Table().classes.find(store::FoldName(name));
    return found != Table().classes.end() ? found->second : nullptr;
}

}  // namespace winapi
