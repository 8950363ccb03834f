// A hidden window that counts the system-wide settings changes
// (WM_WININICHANGE) that arrive while the core driver takes over a result.
#pragma once

#include "winapi/user.h"

namespace varnel {

HWND CreateSettingChangeWindow();
void ResetSettingChangeCount();
// Takes at most 100 pending messages of the window (sent messages reach it
// meanwhile); whether a settings change arrived since the reset. False
// without a window.
bool DrainSettingChangeWindow(HWND window);

}  // namespace varnel
