// Dialogs from templates, and the dialog class's procedure.
#include <span>

#include "last_error_result.h"
#include "user/system_classes.h"
#include "user/window_object.h"
#include "winapi/dialog_templates.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/spooler.h"  // ERROR_NOT_SUPPORTED

using namespace winapi;

namespace {

// For these messages the dialog procedure's return value is itself the answer, and DWLP_MSGRESULT
// is not consulted.
bool HandledAsResult(UINT message) { return message == WM_INITDIALOG; }

}  // namespace

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // The first and last messages of a window's life bypass the dialog procedure.
    if (message == WM_NCCREATE || message == WM_NCDESTROY) return DefWindowProcW(dialog, message, wParam, lParam);
    // CreateDialogFromTemplate stores the procedure only after CreateWindowExW has returned, so
    // messages sent during creation come before it.
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
    if (procedure != nullptr) {
        const INT_PTR result = procedure(dialog, message, wParam, lParam);
        if (HandledAsResult(message)) return result;
        // A nonzero return only says that the message was handled. The actual result is what the
        // procedure left in DWLP_MSGRESULT, so it must be read after the call.
        if (result != FALSE) return GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
    }
    // An unhandled WM_CLOSE stops here, because DefWindowProcW would destroy the dialog.
    return message == WM_CLOSE ? 0 : DefWindowProcW(dialog, message, wParam, lParam);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(dialog);
    if (object == nullptr || rect == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    POINT base{};
    {
        std::lock_guard lock(WindowLock());
        base = object->dialogBaseUnits;
    }
    // Zero base units would collapse the rectangle to nothing, so such a window is refused and
    // `rect` stays unchanged.
    if (base.x == 0 || base.y == 0) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    rect->left = HorizontalDialogUnitsToPixels(rect->left, base);
    rect->right = HorizontalDialogUnitsToPixels(rect->right, base);
    rect->top = VerticalDialogUnitsToPixels(rect->top, base);
    rect->bottom = VerticalDialogUnitsToPixels(rect->bottom, base);
    return TRUE;
}

namespace winapi {

// Checks the template and its class before creating anything, so those failures leave no window
// behind. A null return after that point means that creation failed or that the dialog was
// destroyed during WM_INITDIALOG.
HWND CreateDialogFromTemplate(HINSTANCE instance, const void* templateImage, DWORD size, HWND parent, DLGPROC procedure,
                              LPARAM param, void* nativeWidget) {
    if (templateImage == nullptr) return FailWith<HWND>(ERROR_INVALID_PARAMETER, nullptr);
    const std::optional<DialogTemplate> dialog =
        ReadDialogHeader(std::span(static_cast<const std::uint8_t*>(templateImage), size));
    if (!dialog) return FailWith<HWND>(ERROR_INVALID_DATA, nullptr);
    // Only the header was read, so a template that announces items is turned down instead of being
    // shown without them.
    if (dialog->itemCount != 0) return FailWith<HWND>(ERROR_NOT_SUPPORTED, nullptr);
    if (dialog->classIsOrdinal) return FailWith<HWND>(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    EnsureSystemClasses();
    const std::u16string className = dialog->className.empty() ? std::u16string(kDialogClassName) : dialog->className;
    const std::shared_ptr<const WindowClass> windowClass = FindWindowClass(className);
    if (windowClass == nullptr) return FailWith<HWND>(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    // The DWLP_ slots for the procedure and the message result lie in the window's extra bytes, so
    // a custom class must reserve at least this many.
    if (windowClass->windowExtra < DLGWINDOWEXTRA) return FailWith<HWND>(ERROR_INVALID_PARAMETER, nullptr);

    const POINT base = DialogBaseUnits(*dialog);
    // WS_VISIBLE is held back so that WM_INITDIALOG can set up the dialog before it is shown.
    const HWND window =
        CreateWindowExW(dialog->exStyle, className.c_str(), dialog->title.c_str(), dialog->style & ~WS_VISIBLE,
                        HorizontalDialogUnitsToPixels(dialog->x, base), VerticalDialogUnitsToPixels(dialog->y, base),
                        HorizontalDialogUnitsToPixels(dialog->cx, base), VerticalDialogUnitsToPixels(dialog->cy, base),
                        parent, nullptr, instance, nullptr);
    if (window == nullptr) return nullptr;
    if (const std::shared_ptr<WindowObject> object = FindWindowObject(window)) {
        std::lock_guard lock(WindowLock());
        // Set before WM_INITDIALOG, so that the dialog procedure can already call MapDialogRect
        // there.
        object->dialogBaseUnits = base;
        object->nativeWidget = nativeWidget;
    }
    SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    SendMessageW(window, WM_INITDIALOG, 0, param);
    // The procedure may have destroyed the dialog while handling WM_INITDIALOG, and the handle
    // would then be dead.
    if (!IsWindow(window)) return nullptr;
    if ((dialog->style & WS_VISIBLE) != 0) ShowWindow(window, SW_SHOW);
    return window;
}

}  // namespace winapi
