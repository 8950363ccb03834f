/*
 * Checks how messages travel to windows of the same thread and of other threads. The windows share
 * CountingProc, which doubles the parameter of WM_USER, so a reply proves that the procedure ran,
 * and counts setting changes in an atomic. A send across threads completes when the owner peeks at
 * or gets from its queue, so the threaded tests keep the owner pumping until the sender is done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "winapi/kernel.h"
#include "winapi/user.h"

namespace {

std::atomic<int> g_settingChanges{0};

LRESULT CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Counts and goes on to the default procedure, whereas WM_USER is answered here.
    if (message == WM_WININICHANGE) ++g_settingChanges;
    if (message == WM_USER) return static_cast<LRESULT>(wParam * 2);
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CountingWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = CountingProc;
    windowClass.lpszClassName = u"CountingWindow";
    // Later calls find the class already registered; the result is ignored because creation works
    // with the existing class.
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, u"CountingWindow", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
}

TEST(Messages, SentToAWindowOfThisThreadRunsTheProcedureAtOnce) {
    const HWND window = CountingWindow();
    EXPECT_EQ(SendMessageW(window, WM_USER, 21, 0), 42);
    DestroyWindow(window);
    SetLastError(0);
    EXPECT_EQ(SendMessageW(window, WM_USER, 21, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

// The watch-window pattern: another thread broadcasts a settings change and
// waits; the owner takes it while it peeks at its queue.
TEST(Messages, ABroadcastFromAnotherThreadArrivesWhileTheOwnerPeeks) {
    const HWND window = CountingWindow();
    // The counter outlives a single test, and the check below expects exactly one change.
    g_settingChanges = 0;
    std::atomic<bool> answered{false};
    std::thread broadcaster([&] {
        SendMessageW(HWND_BROADCAST, WM_WININICHANGE, 0, 0);
        // Set after SendMessageW returns, hence after the owner's window has handled the
        // broadcast.
        answered = true;
    });
    MSG message{};
    for (int i = 0; i < 2000 && !answered; ++i) {
        // A sent message is not returned in the MSG but runs the window procedure during the peek,
        // so the result is of no interest.
        PeekMessageW(&message, window, 0, 0, PM_REMOVE);
        Sleep(1);
    }
    broadcaster.join();
    EXPECT_TRUE(answered);
    EXPECT_EQ(g_settingChanges, 1);
    DestroyWindow(window);
}

TEST(Messages, ASendToAnotherThreadWaitsForItsAnswer) {
    std::promise<HWND> made;
    std::promise<void> stop;
    std::thread owner([&] {
        // Created on this thread because the creating thread owns the window and has to pump its
        // messages.
        const HWND window = CountingWindow();
        made.set_value(window);
        MSG message{};
        while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
        DestroyWindow(window);
    });
    // Blocks until the owner has made the window, so the send below has a valid target.
    const HWND window = made.get_future().get();
    EXPECT_EQ(SendMessageW(window, WM_USER, 5, 0), 10);
    // GetMessageW returns 0 for WM_QUIT, which ends the owner's loop and lets it destroy the
    // window.
    EXPECT_TRUE(PostMessageW(window, WM_QUIT, 0, 0));
    owner.join();
    EXPECT_EQ(SendMessageW(window, WM_USER, 5, 0), 0);
}

TEST(Messages, PostedMessagesWaitForPeekAndFollowItsFilter) {
    const HWND first = CountingWindow();
    const HWND second = CountingWindow();
    ASSERT_TRUE(PostMessageW(first, WM_USER + 1, 1, 0));
    ASSERT_TRUE(PostMessageW(second, WM_USER + 2, 2, 0));
    ASSERT_TRUE(PostMessageW(nullptr, WM_USER + 3, 3, 0));

    MSG message{};
    // The filter skips the older message of the first window, and PM_NOREMOVE leaves this one
    // queued for the peek near the end.
    ASSERT_TRUE(PeekMessageW(&message, second, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, WM_USER + 2u);
    // The handle -1 selects messages posted to the thread itself, those without a window.
    ASSERT_TRUE(PeekMessageW(&message, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 3u);
    EXPECT_EQ(message.hwnd, nullptr);
    // WM_USER + 1 and WM_USER + 2 are still queued but lie outside this range.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_USER + 10, WM_USER + 20, PM_REMOVE));

    // Destroying the window drops its pending WM_USER + 1, so the next peek finds the second
    // window's message and then nothing.
    DestroyWindow(first);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.hwnd, second);
    EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    DestroyWindow(second);
}

TEST(Messages, OnlyTheOwnerThreadDestroysAWindow) {
    const HWND window = CountingWindow();
    // Starts as TRUE so that the FALSE expected below must come from the call.
    BOOL destroyed = TRUE;
    DWORD error = 0;
    std::thread([&] {
        destroyed = DestroyWindow(window);
        // The last error belongs to the calling thread, so it is read here and not after the join.
        error = GetLastError();
    }).join();
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(error, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(DestroyWindow(window));
}

}  // namespace
