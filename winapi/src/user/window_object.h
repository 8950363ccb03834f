// The process's windows: one object per window, found by its handle. A
// handle value is never reused, so a destroyed or made-up handle is told
// apart from a live one.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "user/message_queue.h"
#include "winapi/user.h"

namespace winapi {

struct WindowClass {
    std::u16string name;
    WNDPROC procedure = nullptr;
    int windowExtra = 0;
    HINSTANCE instance = nullptr;
};

struct WindowObject {
    HWND handle = nullptr;
    HWND parent = nullptr;  // children only
    HWND owner = nullptr;   // top-level windows made with a parent
    std::u16string className;
    std::u16string title;
    DWORD style = 0;
    DWORD exStyle = 0;
    WNDPROC procedure = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    LONG_PTR id = 0;
    std::vector<std::uint8_t> extra;  // the class's window extra bytes
    RECT rect{};                      // relative to the parent
    POINT dialogBaseUnits{};          // dialogs only
    void* nativeWidget = nullptr;
    std::thread::id thread;
    std::shared_ptr<MessageQueue> queue;  // the owner thread's
    bool destroying = false;
};

// Every access to the table and to a window object's fields happens under
// this lock, which its holder may take again and which is never held while
// a window procedure runs.
std::recursive_mutex& WindowLock();

std::shared_ptr<WindowObject> FindWindowObject(HWND window);
HWND InsertWindowObject(std::shared_ptr<WindowObject> window);
void RemoveWindowObject(HWND window);

// The children of `parent` (null: the top-level windows) in creation order.
std::vector<std::shared_ptr<WindowObject>> ChildrenOf(HWND parent);

// Window classes, registered once per process.
bool RegisterWindowClass(WindowClass windowClass);
std::shared_ptr<const WindowClass> FindWindowClass(std::u16string_view name);

}  // namespace winapi
