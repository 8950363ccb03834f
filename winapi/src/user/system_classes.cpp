/*
 * Registers the static and dialog window classes on the first call, reserving DLGWINDOWEXTRA bytes
 * for dialogs; later calls do nothing.
 */
#include "user/system_classes.h"

#include <mutex>

#include "user/window_object.h"

namespace winapi {

void EnsureSystemClasses() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        RegisterWindowClass(WindowClass{kStaticClassName, DefWindowProcW, 0, nullptr});
        RegisterWindowClass(WindowClass{kDialogClassName, DefDlgProcW, DLGWINDOWEXTRA, nullptr});
    });
}

}  // namespace winapi
