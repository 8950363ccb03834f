// Creating, finding and destroying windows, and their stored values.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "last_error_result.h"
#include "store/name_compare.h"
#include "text/wide_text.h"
#include "user/system_classes.h"
#include "user/window_object.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// Sets the last error only when the handle is unknown; on success it stays as it was.
std::shared_ptr<WindowObject> WindowOrFail(HWND window) {
    std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return object;
}

// Cuts the text to fit and terminates it: "Button" with a capacity of 4 becomes "But" and returns
// 3. The early return also keeps a capacity of 0 from turning into a huge unsigned length.
int CopyText(const std::u16string& text, LPWSTR buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) return 0;
    const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.data(), length, buffer);
    buffer[length] = u'\0';
    return static_cast<int>(length);
}

// A class named by an atom rather than a text.
bool IsAtom(LPCWSTR name) { return (reinterpret_cast<ULONG_PTR>(name) >> 16) == 0; }

// No default placement is worked out; CW_USEDEFAULT simply becomes 0, for positions and sizes
// alike.
int PositionOrZero(int value) { return value == CW_USEDEFAULT ? 0 : value; }

// Fills in an object that is not in the table yet. Its handle, parent and owner are still null;
// CreateWindowExW sets parent or owner, and InsertWindowObject the handle.
std::shared_ptr<WindowObject> MakeWindow(const WindowClass& windowClass, DWORD exStyle, LPCWSTR windowName, DWORD style,
                                         int x, int y, int width, int height, HMENU menu, HINSTANCE instance) {
    auto window = std::make_shared<WindowObject>();
    window->className = windowClass.name;
    window->title = std::u16string(WideView(windowName));
    window->style = style;
    window->exStyle = exStyle;
    window->procedure = windowClass.procedure;
    window->instance = instance;
    // A negative size would become an enormous one in the cast, so it is raised to 0 first.
    window->extra.assign(static_cast<std::size_t>(std::max(windowClass.windowExtra, 0)), 0);
    const int left = PositionOrZero(x);
    const int top = PositionOrZero(y);
    // The rectangle holds edges, not sizes: x 10 and width 300 give a right edge of 310.
    // CW_USEDEFAULT has to be replaced before the addition, or it would end up in the sum.
    window->rect = RECT{left, top, left + PositionOrZero(width), top + PositionOrZero(height)};
    // For a child the menu argument carries its id; for other windows the id stays 0.
    if ((style & WS_CHILD) != 0) window->id = reinterpret_cast<LONG_PTR>(menu);
    // The calling thread becomes the owner: its queue receives the window's messages, and only it
    // may destroy the window.
    window->thread = std::this_thread::get_id();
    window->queue = MessageQueue::OfThisThread();
    return window;
}

// Expects `destroying` to be set already, as DestroyWindow does. Owned windows go first, then the
// window hears WM_DESTROY while its children still exist, then the children go, and WM_NCDESTROY
// comes last. The handle stays in the table throughout, so procedures can still use it.
void DestroyTree(const std::shared_ptr<WindowObject>& window) {
    const HWND handle = window->handle;
    for (const auto& owned : ChildrenOf(nullptr)) {
        bool ownedByThis = false;
        {
            std::lock_guard lock(WindowLock());
            // The lock covers just this check, because DestroyWindow below runs window procedures.
            // A window already being destroyed further up the call chain is passed over.
            ownedByThis = owned->owner == handle && !owned->destroying;
        }
        if (ownedByThis) DestroyWindow(owned->handle);
    }
    SendMessageW(handle, WM_DESTROY, 0, 0);
    // The list is taken after WM_DESTROY, so it reflects what the procedure did there. A child
    // destroyed in the meantime is no longer found, and its DestroyWindow call just returns FALSE.
    for (const auto& child : ChildrenOf(handle)) DestroyWindow(child->handle);
    SendMessageW(handle, WM_NCDESTROY, 0, 0);
    // Done after the last message, since a procedure may post to its own window until then.
    window->queue->DropPostedFor(handle);
    RemoveWindowObject(handle);
}

// The whole LONG_PTR must lie inside the extra bytes: with 16 bytes and an 8-byte LONG_PTR, 0 to 8
// are valid indexes. The sign is tested before the cast, which would turn a negative index into a
// large one.
bool ExtraIndexFits(const WindowObject& window, int index) {
    return index >= 0 && static_cast<std::size_t>(index) + sizeof(LONG_PTR) <= window.extra.size();
}

}  // namespace

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass) {
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXW) || windowClass->lpszClassName == nullptr ||
        IsAtom(windowClass->lpszClassName)) {
        return FailWith<ATOM>(ERROR_INVALID_PARAMETER, 0);
    }
    EnsureSystemClasses();
    // Atoms count up from 0xC000 and are not stored with the class, so CreateWindowExW finds
    // classes by text only.
    static std::atomic<ATOM> nextAtom{0xC000};
    WindowClass registered{std::u16string(windowClass->lpszClassName), windowClass->lpfnWndProc,
                           windowClass->cbWndExtra, windowClass->hInstance};
    // The atom is drawn after this check, so a duplicate name uses none up.
    if (!RegisterWindowClass(std::move(registered))) return FailWith<ATOM>(ERROR_CLASS_ALREADY_EXISTS, 0);
    return nextAtom++;
}

// Checks come first, so a refused call leaves nothing behind. After that the window is in the
// table, and each failure has to take it out again.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    EnsureSystemClasses();
    if (className == nullptr || IsAtom(className)) {
        return FailWith<HWND>(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    }
    const std::shared_ptr<const WindowClass> windowClass = FindWindowClass(className);
    if (windowClass == nullptr) return FailWith<HWND>(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    // For a child the parent argument is required and becomes its parent; for a top-level window
    // it is optional and becomes its owner.
    const bool child = (style & WS_CHILD) != 0;
    if (child && parent == nullptr) return FailWith<HWND>(ERROR_TLW_WITH_WSCHILD, nullptr);
    if (parent != nullptr && !IsWindow(parent)) return FailWith<HWND>(ERROR_INVALID_WINDOW_HANDLE, nullptr);

    auto window = MakeWindow(*windowClass, exStyle, windowName, style, x, y, width, height, menu, instance);
    (child ? window->parent : window->owner) = parent;
    // The window must be in the table before the messages below, which address it by handle and
    // whose procedure may call other window functions on it.
    const HWND handle = InsertWindowObject(window);

    // The structure lists height before width and y before x. It carries the arguments as given,
    // so a procedure sees CW_USEDEFAULT here while the stored rectangle has 0. It lives on this
    // stack frame, so a procedure must not keep the pointer.
    CREATESTRUCTW create{param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
                         windowName, className, exStyle};
    const LPARAM createParam = reinterpret_cast<LPARAM>(&create);
    // A refusal here removes the window directly, without WM_DESTROY or WM_NCDESTROY.
    if (SendMessageW(handle, WM_NCCREATE, 0, createParam) == FALSE) {
        window->queue->DropPostedFor(handle);
        RemoveWindowObject(handle);
        return FailWith<HWND>(ERROR_INVALID_PARAMETER, nullptr);
    }
    // By now WM_NCCREATE has succeeded, so the full destruction runs and the procedure can release
    // what it set up. The error is set afterwards because the procedures may change it.
    if (SendMessageW(handle, WM_CREATE, 0, createParam) == -1) {
        DestroyWindow(handle);
        return FailWith<HWND>(ERROR_INVALID_PARAMETER, nullptr);
    }
    return handle;
}

BOOL DestroyWindow(HWND window) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return FALSE;
    {
        // Testing and setting `destroying` under one lock makes a nested call, say from a
        // WM_DESTROY handler, return TRUE without starting a second destruction. The lock is
        // released before DestroyTree, which runs window procedures.
        std::lock_guard lock(WindowLock());
        if (object->thread != std::this_thread::get_id()) return FailWith(ERROR_ACCESS_DENIED, FALSE);
        if (object->destroying) return TRUE;
        object->destroying = true;
    }
    DestroyTree(object);
    return TRUE;
}

// Stays TRUE during the window's own WM_DESTROY and WM_NCDESTROY, and leaves the last error alone.
BOOL IsWindow(HWND window) { return FindWindowObject(window) != nullptr ? TRUE : FALSE; }

HWND GetParent(HWND window) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return nullptr;
    std::lock_guard lock(WindowLock());
    if ((object->style & WS_CHILD) != 0) return object->parent;
    // An owner is reported only for WS_POPUP windows; GWLP_HWNDPARENT in GetWindowLongPtrW gives
    // it without that condition.
    return (object->style & WS_POPUP) != 0 ? object->owner : nullptr;
}

// Passing the previous result as `after` steps through all matches in creation order. `after` must
// itself be a child of `parent`, or the search fails as for an invalid handle.
HWND FindWindowExW(HWND parent, HWND after, LPCWSTR className, LPCWSTR windowName) {
    if (parent != nullptr && !IsWindow(parent)) return FailWith<HWND>(ERROR_INVALID_WINDOW_HANDLE, nullptr);
    const std::vector<std::shared_ptr<WindowObject>> children = ChildrenOf(parent);
    auto from = children.begin();
    if (after != nullptr) {
        from =
            std::find_if(children.begin(), children.end(), [&](const auto& child) { return child->handle == after; });
        if (from == children.end()) return FailWith<HWND>(ERROR_INVALID_WINDOW_HANDLE, nullptr);
        ++from;
    }
    std::lock_guard lock(WindowLock());
    for (auto it = from; it != children.end(); ++it) {
        const WindowObject& child = **it;
        if (className != nullptr && !store::SameName(child.className, className)) continue;
        // The title must match exactly, and an empty text matches only windows without a title; a
        // null pointer accepts any title.
        if (windowName != nullptr && child.title != windowName) continue;
        return child.handle;
    }
    // Clearing the error lets a caller tell "no match" from an invalid handle, as both return
    // null.
    SetLastError(ERROR_SUCCESS);
    return nullptr;
}

int GetClassNameW(HWND window, LPWSTR className, int capacity) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return 0;
    std::lock_guard lock(WindowLock());
    // This is the name as it was registered, which may differ from the spelling given to
    // CreateWindowExW.
    return CopyText(object->className, className, capacity);
}

int GetWindowTextW(HWND window, LPWSTR text, int capacity) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return 0;
    std::lock_guard lock(WindowLock());
    return CopyText(object->title, text, capacity);
}

// The named indexes read fields of the object; other values are byte offsets into the class's
// extra bytes. A result of 0 can be a stored value as well as a failure.
LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return 0;
    std::lock_guard lock(WindowLock());
    switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(object->procedure);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(object->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>((object->style & WS_CHILD) != 0 ? object->parent : object->owner);
    case GWLP_ID: return object->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(object->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(object->exStyle);
    case GWLP_USERDATA: return object->userData;
    default: break;
    }
    if (!ExtraIndexFits(*object, index)) return FailWith<LONG_PTR>(ERROR_INVALID_INDEX, 0);
    LONG_PTR value = 0;
    // Copied bytewise because an index need not be a multiple of the value's size.
    std::memcpy(&value, object->extra.data() + index, sizeof(value));
    return value;
}

LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return 0;
    std::lock_guard lock(WindowLock());
    LONG_PTR previous = 0;
    switch (index) {
    case GWLP_WNDPROC:
        previous = reinterpret_cast<LONG_PTR>(object->procedure);
        // The old procedure is returned so that a caller replacing it can pass messages on to it.
        object->procedure = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GWLP_HINSTANCE:
        previous = reinterpret_cast<LONG_PTR>(object->instance);
        object->instance = reinterpret_cast<HINSTANCE>(value);
        return previous;
    case GWLP_ID:
        previous = object->id;
        object->id = value;
        return previous;
    case GWL_STYLE:
        previous = static_cast<LONG_PTR>(object->style);
        // Only the low 32 bits are kept. Changing WS_CHILD also changes which field GetParent
        // reads, though parent and owner themselves stay as they were.
        object->style = static_cast<DWORD>(value);
        return previous;
    case GWL_EXSTYLE:
        previous = static_cast<LONG_PTR>(object->exStyle);
        object->exStyle = static_cast<DWORD>(value);
        return previous;
    case GWLP_USERDATA:
        previous = object->userData;
        object->userData = value;
        return previous;
    default: break;
    }
    if (!ExtraIndexFits(*object, index)) return FailWith<LONG_PTR>(ERROR_INVALID_INDEX, 0);
    // The old value has to be read before the next copy overwrites the same bytes.
    std::memcpy(&previous, object->extra.data() + index, sizeof(previous));
    std::memcpy(object->extra.data() + index, &value, sizeof(value));
    return previous;
}

namespace winapi {

// Only the pointer is stored; destroying the window does not free the widget.
BOOL SetWindowNativeWidget(HWND window, void* widget) {
    const std::shared_ptr<WindowObject> object = WindowOrFail(window);
    if (object == nullptr) return FALSE;
    std::lock_guard lock(WindowLock());
    object->nativeWidget = widget;
    return TRUE;
}

// Unlike the setter, an unknown handle gives null without touching the last error.
void* GetWindowNativeWidget(HWND window) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return nullptr;
    std::lock_guard lock(WindowLock());
    return object->nativeWidget;
}

}  // namespace winapi
