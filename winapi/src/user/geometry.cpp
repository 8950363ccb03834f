// Window rectangles, placement and visibility.
#include "last_error_result.h"
#include "user/window_object.h"
#include "winapi/kernel.h"

using namespace winapi;

namespace {

// The window's top-left corner on the screen.
POINT ScreenOrigin(const WindowObject& window) {
    // Each rect is relative to its parent, so the corners are added up along the parent chain: a
    // child at (10, 20) in a top-level window at (100, 200) is at (110, 220). Callers hold
    // WindowLock, which keeps the chain steady during the walk.
    POINT origin{window.rect.left, window.rect.top};
    for (HWND parent = window.parent; parent != nullptr;) {
        const std::shared_ptr<WindowObject> object = FindWindowObject(parent);
        // A parent that no longer exists ends the walk, and the sum so far is returned.
        if (object == nullptr) break;
        origin.x += object->rect.left;
        origin.y += object->rect.top;
        parent = object->parent;
    }
    return origin;
}

}  // namespace

BOOL GetWindowRect(HWND window, LPRECT rect) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    if (rect == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    // Held over both the origin and the size, so that the two belong to the same state of the
    // window.
    std::lock_guard lock(WindowLock());
    const POINT origin = ScreenOrigin(*object);
    *rect = RECT{origin.x, origin.y, origin.x + (object->rect.right - object->rect.left),
                 origin.y + (object->rect.bottom - object->rect.top)};
    return TRUE;
}

// The client area starts at (0, 0) and has the full size of the window, since no frame or caption
// is subtracted.
BOOL GetClientRect(HWND window, LPRECT rect) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    if (rect == nullptr) return FailWith(ERROR_INVALID_PARAMETER, FALSE);
    std::lock_guard lock(WindowLock());
    *rect = RECT{0, 0, object->rect.right - object->rect.left, object->rect.bottom - object->rect.top};
    return TRUE;
}

// Updates the rectangle and visibility under the lock, then reports the changes by message. The
// second parameter, the place in the window order, is ignored, as are flags not tested here.
BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    bool moved = false;
    bool sized = false;
    RECT now{};
    {
        std::lock_guard lock(WindowLock());
        RECT& rect = object->rect;
        const LONG oldWidth = rect.right - rect.left;
        const LONG oldHeight = rect.bottom - rect.top;
        const LONG newWidth = (flags & SWP_NOSIZE) != 0 ? oldWidth : width;
        const LONG newHeight = (flags & SWP_NOSIZE) != 0 ? oldHeight : height;
        const LONG left = (flags & SWP_NOMOVE) != 0 ? rect.left : x;
        const LONG top = (flags & SWP_NOMOVE) != 0 ? rect.top : y;
        // `rect` refers to the stored rectangle, so both comparisons must come before it is
        // overwritten.
        moved = left != rect.left || top != rect.top;
        sized = newWidth != oldWidth || newHeight != oldHeight;
        rect = RECT{left, top, left + newWidth, top + newHeight};
        if ((flags & SWP_SHOWWINDOW) != 0) object->style |= WS_VISIBLE;
        // Tested after SWP_SHOWWINDOW, so hiding wins if both flags are given. Neither flag sends
        // WM_SHOWWINDOW from here.
        if ((flags & SWP_HIDEWINDOW) != 0) object->style &= ~WS_VISIBLE;
        // The messages below go out without the lock, when another thread may already have changed
        // the rectangle again; they report this copy.
        now = rect;
    }
    // Each coordinate is cut to 16 bits, x in the low word: -5 travels as 0xFFFB, and the receiver
    // must restore the sign.
    if (moved) SendMessageW(window, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(now.left), static_cast<WORD>(now.top)));
    if (sized) {
        SendMessageW(window, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(static_cast<WORD>(now.right - now.left), static_cast<WORD>(now.bottom - now.top)));
    }
    return TRUE;
}

// Returns whether the window was visible before, not whether the call succeeded, so FALSE is also
// the normal answer for a hidden window. Every command but SW_HIDE simply shows it.
BOOL ShowWindow(HWND window, int command) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(window);
    if (object == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    bool wasVisible = false;
    bool changed = false;
    {
        std::lock_guard lock(WindowLock());
        wasVisible = (object->style & WS_VISIBLE) != 0;
        const bool show = command != SW_HIDE;
        changed = wasVisible != show;
        if (show) object->style |= WS_VISIBLE;
        else object->style &= ~WS_VISIBLE;
    }
    // Sent only on a real change and after the style is updated: showing a hidden window twice
    // sends one message.
    if (changed) SendMessageW(window, WM_SHOWWINDOW, command != SW_HIDE ? TRUE : FALSE, 0);
    return wasVisible ? TRUE : FALSE;
}
