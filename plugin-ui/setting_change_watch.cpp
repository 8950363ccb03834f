/*
 * Counts settings changes through a window that is never shown. The caller creates the window,
 * resets the count, does the work to be watched and then drains the window. The count is shared by
 * the whole process, so a reset affects every such window.
 */
#include "plugin-ui/setting_change_watch.h"

#include "plugin-ui/module_state.h"
#include "winapi/kernel.h"

namespace varnel {

namespace {

// Bounds the drain, so that a queue that keeps filling cannot hold the caller.
constexpr int kDrainedMessages = 100;

volatile LONG g_settingChangeCount = 0;

LRESULT SettingChangeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_WININICHANGE: InterlockedIncrement(&g_settingChangeCount); return 0;
    case WM_DESTROY: return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

HWND CreateSettingChangeWindow() {
    const HWND window = CreateWindowExW(0, u"Static", u"", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                        CW_USEDEFAULT, nullptr, nullptr, ThisModule::Handle(), nullptr);
    // Replacing the procedure of a system class window avoids registering a class.
    if (window != nullptr) SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SettingChangeWndProc));
    return window;
}

void ResetSettingChangeCount() { InterlockedExchange(&g_settingChangeCount, 0); }

// Has to run on the thread that created the window, because PeekMessageW serves only the calling
// thread's windows.
bool DrainSettingChangeWindow(HWND window) {
    if (window == nullptr) return false;
    MSG message{};
    int drained = 0;
    while (drained < kDrainedMessages && PeekMessageW(&message, window, 0, 0, PM_REMOVE)) ++drained;
    return InterlockedCompareExchange(&g_settingChangeCount, 0, 0) != 0;
}

}  // namespace varnel
