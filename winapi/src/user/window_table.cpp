#include <map>

#include "store/name_compare.h"
#include "user/window_object.h"

namespace winapi {

namespace {

struct WindowTable {
    std::map<ULONG_PTR, std::shared_ptr<WindowObject>> windows;  // in creation order
    std::map<std::u16string, std::shared_ptr<const WindowClass>> classes;  // by folded name
    // Even numbers from here on, like window handles on Windows.
    ULONG_PTR next = 0x10010;
};

WindowTable& table() {
    static auto* const instance = new WindowTable;  // outlives static destructors
    return *instance;
}

}  // namespace

std::recursive_mutex& WindowLock() {
    static auto* const lock = new std::recursive_mutex;
    return *lock;
}

std::shared_ptr<WindowObject> FindWindowObject(HWND window) {
    std::lock_guard lock(WindowLock());
    const auto found = table().windows.find(reinterpret_cast<ULONG_PTR>(window));
    return found != table().windows.end() ? found->second : nullptr;
}

HWND InsertWindowObject(std::shared_ptr<WindowObject> window) {
    std::lock_guard lock(WindowLock());
    const ULONG_PTR value = table().next;
    table().next += 2;
    window->handle = reinterpret_cast<HWND>(value);
    table().windows.emplace(value, std::move(window));
    return reinterpret_cast<HWND>(value);
}

void RemoveWindowObject(HWND window) {
    std::lock_guard lock(WindowLock());
    table().windows.erase(reinterpret_cast<ULONG_PTR>(window));
}

std::vector<std::shared_ptr<WindowObject>> ChildrenOf(HWND parent) {
    std::lock_guard lock(WindowLock());
    std::vector<std::shared_ptr<WindowObject>> children;
    for (const auto& [value, window] : table().windows) {
        if (window->parent == parent) children.push_back(window);
    }
    return children;
}

bool RegisterWindowClass(WindowClass windowClass) {
    std::lock_guard lock(WindowLock());
    std::u16string key = store::FoldName(windowClass.name);
    return table().classes.emplace(std::move(key), std::make_shared<WindowClass>(std::move(windowClass))).second;
}

bool UnregisterWindowClass(std::u16string_view name) {
    std::lock_guard lock(WindowLock());
    return table().classes.erase(store::FoldName(name)) > 0;
}

std::shared_ptr<const WindowClass> FindWindowClass(std::u16string_view name) {
    std::lock_guard lock(WindowLock());
    const auto found = table().classes.find(store::FoldName(name));
    return found != table().classes.end() ? found->second : nullptr;
}

}  // namespace winapi
