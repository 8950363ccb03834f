/*
 * Follows the cursor of a host window through two nested DeviceWaitCursor scopes: the watch stays
 * until the outer one ends, then the window's previous cursor returns.
 */
#include "ui/app/toolkit/device_wait_cursor.h"

#include <gtest/gtest.h>

#include "tests/ui/app/application/running_app.h"

namespace {

// A window without a cursor of its own is reported as blank, which cannot be mistaken for the
// watch.
GdkCursorType CursorTypeOf(GtkWidget* window) {
    GdkCursor* cursor = gdk_window_get_cursor(gtk_widget_get_window(window));
    return cursor != nullptr ? gdk_cursor_get_cursor_type(cursor) : GDK_BLANK_CURSOR;
}

// The host's window on the screen, no window of the library yet.
class DeviceWaits : public testing_support::RunningApp {};

TEST_F(DeviceWaits, TheHostsWindowsShowTheBusyCursorWhileTheDeviceIsWaitedForAndThenTheirOwn) {
    Start();
    host.emplace();
    GdkCursor* own = gdk_cursor_new_for_display(gdk_display_get_default(), GDK_HAND2);
    gdk_window_set_cursor(gtk_widget_get_window(host->Window()), own);
    {
        const kestrum::DeviceWaitCursor waiting;
        EXPECT_EQ(CursorTypeOf(host->Window()), GDK_WATCH);
        EXPECT_TRUE(wxIsBusy());
        {
            const kestrum::DeviceWaitCursor nested;
            EXPECT_EQ(CursorTypeOf(host->Window()), GDK_WATCH);
        }
        EXPECT_EQ(CursorTypeOf(host->Window()), GDK_WATCH) << "the outer wait still runs";
    }
    // Compares the cursor object itself, not just its type, so the test keeps its reference until
    // after this check.
    EXPECT_EQ(gdk_window_get_cursor(gtk_widget_get_window(host->Window())), own);
    EXPECT_FALSE(wxIsBusy());
    g_object_unref(own);
}

}  // namespace
