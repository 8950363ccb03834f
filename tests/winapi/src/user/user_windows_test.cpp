/*
 * Exercises the life of windows: class registration, creation and its failures, search, stored
 * values, placement and destruction, and also the screen metrics. RegisterClass and Child set up
 * windows whose procedures record or refuse messages, and the tests compare return values, last
 * errors and recorded messages. Registered classes and g_seen outlast a single test, so
 * registration accepts an existing class and the record is cleared before it is used. Destroying a
 * top window also ends its children, which is why the tests destroy just that one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winapi/kernel.h"
#include "winapi/user.h"

namespace {

// What the recording window procedure saw, in order: window and message.
std::vector<std::pair<HWND, UINT>> g_seen;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Notes the two destruction messages and still passes them on, so default handling is
    // unchanged.
    if (message == WM_DESTROY || message == WM_NCDESTROY) g_seen.emplace_back(window, message);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Answering WM_CREATE with -1 makes CreateWindowExW give up and return null.
    if (message == WM_CREATE) return -1;
    return DefWindowProcW(window, message, wParam, lParam);
}

// The extra argument is the number of bytes each window of the class reserves for
// SetWindowLongPtrW at offsets from zero.
void RegisterClass(const char16_t* name, WNDPROC procedure, int extra = 0) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extra;
    windowClass.lpszClassName = name;
    if (RegisterClassExW(&windowClass) == 0) {
        // A name registered earlier in the process is accepted, but then the earlier procedure and
        // extra size stay in force. The assertion leaves this helper, not the calling test.
        ASSERT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    }
}

HWND Child(HWND parent, const char16_t* className, const char16_t* title = u"") {
    return CreateWindowExW(0, className, title, WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
}

TEST(Windows, DestroyingAParentSendsDestroyToItFirstAndEndsEveryHandleBelowIt) {
    RegisterClass(u"RecordingWindow", RecordingProc);
    // The class name is given in lower case on purpose: lookup ignores case.
    const HWND top =
        CreateWindowExW(0, u"recordingwindow", u"top", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(top, nullptr) << GetLastError();
    const HWND first = Child(top, u"RecordingWindow");
    const HWND grandchild = Child(first, u"RecordingWindow");
    EXPECT_EQ(GetParent(grandchild), first);
    EXPECT_EQ(GetParent(first), top);

    g_seen.clear();
    ASSERT_TRUE(DestroyWindow(top));
    // WM_DESTROY goes down from parent to child while the children still exist; WM_NCDESTROY comes
    // back up, so a parent's is sent after those of its children.
    const std::vector<std::pair<HWND, UINT>> expected{{top, WM_DESTROY},        {first, WM_DESTROY},
                                                      {grandchild, WM_DESTROY}, {grandchild, WM_NCDESTROY},
                                                      {first, WM_NCDESTROY},    {top, WM_NCDESTROY}};
    EXPECT_EQ(g_seen, expected);
    for (HWND gone : {top, first, grandchild}) EXPECT_FALSE(IsWindow(gone));

    // A new window must not get one of the ended handles, or a stale handle would refer to it.
    const HWND next = CreateWindowExW(0, u"Static", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(next, top);
    EXPECT_NE(next, first);
    EXPECT_NE(next, grandchild);
    DestroyWindow(next);
}

TEST(Windows, CreationFailsForAnUnknownClassAChildWithoutParentOrARefusedCreate) {
    RegisterClass(u"RefusingWindow", RefusingProc);
    struct Case {
        const char16_t* className;
        DWORD style;
        DWORD error;
    };
    // The first case fails on the class name; the second has a known class but asks for a child
    // without giving a parent.
    for (const Case& c :
         {Case{u"NoSuchClass", 0, ERROR_CANNOT_FIND_WND_CLASS}, Case{u"Static", WS_CHILD, ERROR_TLW_WITH_WSCHILD}}) {
        EXPECT_EQ(CreateWindowExW(0, c.className, u"", c.style, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
                  nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(CreateWindowExW(0, u"RefusingWindow", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST(Windows, FindsChildrenByClassAndTitleInCreationOrder) {
    const HWND top = CreateWindowExW(0, u"Static", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    const HWND label = Child(top, u"Static", u"label");
    RegisterClass(u"SysTreeView32", DefWindowProcW);
    // Placed between two equal labels so that the searches must tell children apart by class and
    // by position.
    const HWND tree = Child(top, u"SysTreeView32");
    const HWND secondLabel = Child(top, u"Static", u"label");

    EXPECT_EQ(FindWindowExW(top, nullptr, u"systreeview32", nullptr), tree);
    EXPECT_EQ(FindWindowExW(top, nullptr, u"Static", u"label"), label);
    // The search starts behind the given child, so the first label is skipped and the second
    // found.
    EXPECT_EQ(FindWindowExW(top, label, u"Static", u"label"), secondLabel);
    // Null for class and title matches any child, but nothing follows the last one.
    EXPECT_EQ(FindWindowExW(top, secondLabel, nullptr, nullptr), nullptr);
    char16_t name[8];
    // The buffer of 8 holds 7 characters and the terminator, so the name is cut and the count
    // excludes the terminator.
    EXPECT_EQ(GetClassNameW(tree, name, 8), 7);
    EXPECT_EQ(std::u16string(name), u"SysTree");
    DestroyWindow(top);
}

TEST(Windows, ExtraBytesHoldValuesWithinTheClassSizeOnly) {
    RegisterClass(u"ExtraWindow", DefWindowProcW, 2 * sizeof(LONG_PTR));
    const HWND window = CreateWindowExW(0, u"ExtraWindow", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    // The call returns the previous value: 0 from the fresh extra bytes, then 77 on the second
    // call.
    EXPECT_EQ(SetWindowLongPtrW(window, sizeof(LONG_PTR), 77), 0);
    EXPECT_EQ(SetWindowLongPtrW(window, sizeof(LONG_PTR), 78), 77);
    EXPECT_EQ(GetWindowLongPtrW(window, sizeof(LONG_PTR)), 78);
    // Since 0 can also be a stored value, the last error is what tells failure apart, and it is
    // cleared first.
    SetLastError(0);
    // With 8-byte values the class reserves 16 bytes: offset 8 ends exactly at 16, while offset 9
    // would reach 17.
    EXPECT_EQ(GetWindowLongPtrW(window, sizeof(LONG_PTR) + 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);

    EXPECT_EQ(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)),
              reinterpret_cast<LONG_PTR>(DefWindowProcW));
    // The old style is read and combined, because writing the flag alone would clear the other
    // bits.
    SetWindowLongPtrW(window, GWL_STYLE, GetWindowLongPtrW(window, GWL_STYLE) | WS_CLIPCHILDREN);
    EXPECT_NE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CLIPCHILDREN, 0);
    DestroyWindow(window);
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST(Windows, RectanglesAreOnTheScreenAndPlacementReportsSizeChanges) {
    // Static so that the lambda below can reach it without a capture; a capturing lambda does not
    // convert to a WNDPROC.
    static std::vector<LPARAM> sizes;
    RegisterClass(u"SizedWindow", [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_SIZE) sizes.push_back(lParam);
        return DefWindowProcW(window, message, wParam, lParam);
    });
    const HWND top = CreateWindowExW(0, u"Static", u"", 0, 100, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
    const HWND inner =
        CreateWindowExW(0, u"SizedWindow", u"", WS_CHILD, 10, 20, 30, 40, top, nullptr, nullptr, nullptr);
    RECT rect{};
    ASSERT_TRUE(GetWindowRect(inner, &rect));
    // The child's position counts from its parent: 100 + 10 and 50 + 20 give the corner, and 30 by
    // 40 pixels more give 140 and 110.
    EXPECT_EQ(rect.left, 110);
    EXPECT_EQ(rect.top, 70);
    EXPECT_EQ(rect.right, 140);
    EXPECT_EQ(rect.bottom, 110);

    // Drops sizes recorded during creation, so that only the calls below count.
    sizes.clear();
    // SWP_NOMOVE ignores the zero position here, and SWP_NOSIZE ignores the zero size in the next
    // call, so only the first reports a WM_SIZE.
    SetWindowPos(inner, nullptr, 0, 0, 60, 80, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(inner, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(sizes, std::vector<LPARAM>{MAKELPARAM(60, 80)});
    ASSERT_TRUE(GetWindowRect(inner, &rect));
    EXPECT_EQ(rect.left, 105);
    EXPECT_EQ(rect.bottom - rect.top, 80);
    DestroyWindow(top);
}

TEST(Windows, NativeWidgetIsKeptPerWindow) {
    const HWND window = CreateWindowExW(0, u"Static", u"", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    int widget = 0;
    EXPECT_EQ(winapi::GetWindowNativeWidget(window), nullptr);
    EXPECT_TRUE(winapi::SetWindowNativeWidget(window, &widget));
    EXPECT_EQ(winapi::GetWindowNativeWidget(window), &widget);
    DestroyWindow(window);
    // The pointer goes with the window, and a destroyed window takes no new one.
    EXPECT_EQ(winapi::GetWindowNativeWidget(window), nullptr);
    EXPECT_FALSE(winapi::SetWindowNativeWidget(window, &widget));
}

TEST(SystemMetrics, FullScreenHeightFollowsTheScreenSize) {
    ::setenv("WINAPI_SCREEN_SIZE", "800x663", 1);
    // The full-screen height is the screen height less 63, so 663 gives 600; the variable is read
    // anew after each change.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    ::setenv("WINAPI_SCREEN_SIZE", "800x", 1);
    // A size without a height is not used, and the default height of 1080 applies.
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    ::unsetenv("WINAPI_SCREEN_SIZE");
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 1080 - 63);
}

}  // namespace
