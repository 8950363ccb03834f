// Dialogs from templates, and the dialog class's procedure.
#include <cmath>
#include <span>

#include "last_error_result.h"
#include "user/dialog_template.h"
#include "user/system_classes.h"
#include "user/window_object.h"
#include "winapi/kernel.h"
#include "winapi/resources.h"
#include "winapi/spooler.h"  // ERROR_NOT_SUPPORTED

using namespace winapi;

namespace {

// The average character width and the height of the template's font at
// 96 dots per inch; the system font without DS_SETFONT.
POINT BaseUnitsOf(const DialogTemplate& dialog) {
    if (dialog.pointSize == 0) return POINT{8, 16};
    const double pixels = dialog.pointSize * 96.0 / 72.0;
    return POINT{static_cast<LONG>(std::lround(pixels * 0.57)), static_cast<LONG>(std::lround(pixels * 1.22))};
}

int ToPixels(int units, LONG base, int divisor) { return static_cast<int>(std::lround(units * base / double(divisor))); }

bool HandledAsResult(UINT message) { return message == WM_INITDIALOG; }

}  // namespace

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE || message == WM_NCDESTROY) return DefWindowProcW(dialog, message, wParam, lParam);
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
    if (procedure != nullptr) {
        const INT_PTR result = procedure(dialog, message, wParam, lParam);
        if (HandledAsResult(message)) return result;
        if (result != FALSE) return GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
    }
    return message == WM_CLOSE ? 0 : DefWindowProcW(dialog, message, wParam, lParam);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure, LPARAM param) {
    const HRSRC resource = FindResourceW(instance, templateName, RT_DIALOG);
    if (resource == nullptr) return nullptr;
    const void* image = LockResource(LoadResource(instance, resource));
    return CreateDialogFromTemplate(instance, image, SizeofResource(instance, resource), parent, procedure, param,
                                    nullptr);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    const std::shared_ptr<WindowObject> object = FindWindowObject(dialog);
    if (object == nullptr || rect == nullptr) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    POINT base{};
    {
        std::lock_guard lock(WindowLock());
        base = object->dialogBaseUnits;
    }
    if (base.x == 0 || base.y == 0) return FailWith(ERROR_INVALID_WINDOW_HANDLE, FALSE);
    rect->left = ToPixels(rect->left, base.x, 4);
    rect->right = ToPixels(rect->right, base.x, 4);
    rect->top = ToPixels(rect->top, base.y, 8);
    rect->bottom = ToPixels(rect->bottom, base.y, 8);
    return TRUE;
}

namespace winapi {

HWND CreateDialogFromTemplate(HINSTANCE instance, const void* templateImage, DWORD size, HWND parent,
                              DLGPROC procedure, LPARAM param, void* nativeWidget) {
    if (templateImage == nullptr) return FailWith<HWND>(ERROR_INVALID_PARAMETER, nullptr);
    const std::optional<DialogTemplate> dialog =
        ReadDialogTemplate(std::span(static_cast<const std::uint8_t*>(templateImage), size));
    if (!dialog) return FailWith<HWND>(ERROR_INVALID_DATA, nullptr);
    if (dialog->itemCount != 0) return FailWith<HWND>(ERROR_NOT_SUPPORTED, nullptr);
    if (dialog->classIsOrdinal) return FailWith<HWND>(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    EnsureSystemClasses();
    const std::u16string className = dialog->className.empty() ? std::u16string(kDialogClassName) : dialog->className;
    const std::shared_ptr<const WindowClass> windowClass = FindWindowClass(className);
    if (windowClass == nullptr) return FailWith<HWND>(ERROR_CANNOT_FIND_WND_CLASS, nullptr);
    if (windowClass->windowExtra < DLGWINDOWEXTRA) return FailWith<HWND>(ERROR_INVALID_PARAMETER, nullptr);

    const POINT base = BaseUnitsOf(*dialog);
    const HWND window = CreateWindowExW(
        dialog->exStyle, className.c_str(), dialog->title.c_str(), dialog->style & ~WS_VISIBLE,
        ToPixels(dialog->x, base.x, 4), ToPixels(dialog->y, base.y, 8), ToPixels(dialog->cx, base.x, 4),
        ToPixels(dialog->cy, base.y, 8), parent, nullptr, instance, nullptr);
    if (window == nullptr) return nullptr;
    if (const std::shared_ptr<WindowObject> object = FindWindowObject(window)) {
        std::lock_guard lock(WindowLock());
        object->dialogBaseUnits = base;
        object->nativeWidget = nativeWidget;
    }
    SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
    SendMessageW(window, WM_INITDIALOG, 0, param);
    if (!IsWindow(window)) return nullptr;
    if ((dialog->style & WS_VISIBLE) != 0) ShowWindow(window, SW_SHOW);
    return window;
}

}  // namespace winapi
