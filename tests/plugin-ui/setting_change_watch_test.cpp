/*
 * Checks that a settings broadcast from another thread is counted by the window that drains its
 * messages, and that a reset clears the count.
 */
#include "plugin-ui/setting_change_watch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "winapi/kernel.h"

namespace {

TEST(SettingChangeWatch, CountsABroadcastThatArrivesWhileItDrains) {
    const HWND watch = varnel::CreateSettingChangeWindow();
    ASSERT_NE(watch, nullptr);
    varnel::ResetSettingChangeCount();
    EXPECT_FALSE(varnel::DrainSettingChangeWindow(watch));

    std::atomic<bool> sent{false};
    std::thread system([&] {
        SendMessageW(HWND_BROADCAST, WM_WININICHANGE, 0, 0);
        sent = true;
    });
    bool changed = false;
    // The broadcast waits until this thread handles it, so the window must be drained repeatedly;
    // the limit on rounds ends a loop that never sees it finish.
    for (int i = 0; i < 2000 && !sent; ++i) {
        changed = varnel::DrainSettingChangeWindow(watch) || changed;
        Sleep(1);
    }
    system.join();
    EXPECT_TRUE(changed || varnel::DrainSettingChangeWindow(watch));
    varnel::ResetSettingChangeCount();
    EXPECT_FALSE(varnel::DrainSettingChangeWindow(watch));
    DestroyWindow(watch);
    EXPECT_FALSE(varnel::DrainSettingChangeWindow(nullptr));
}

}  // namespace
