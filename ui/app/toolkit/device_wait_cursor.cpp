/*
 * Puts the watch cursor on each realized GTK top-level window of the process for the object's
 * lifetime. The constructor records every window with its earlier cursor, and the destructor puts
 * those back and drops the references.
 */
#include "ui/app/toolkit/device_wait_cursor.h"

#include <gtk/gtk.h>

namespace kestrum {

DeviceWaitCursor::DeviceWaitCursor() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return;
    GdkCursor* watch = gdk_cursor_new_for_display(display, GDK_WATCH);
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* item = toplevels; item != nullptr; item = item->next) {
        GdkWindow* window = gtk_widget_get_window(GTK_WIDGET(item->data));
        if (window == nullptr) continue;
        GdkCursor* before = gdk_window_get_cursor(window);
        // GDK only lends this pointer, and replacing the cursor below could free it; null means
        // the window inherits its parent's cursor, and is restored as null.
        if (before != nullptr) g_object_ref(before);
        g_object_ref(window);
        covered_.push_back({window, before});
        gdk_window_set_cursor(window, watch);
    }
    g_list_free(toplevels);
    if (watch != nullptr) g_object_unref(watch);
    // The thread runs no loop while it waits: the cursor must reach the
    // server now.
    gdk_display_flush(display);
}

DeviceWaitCursor::~DeviceWaitCursor() {
    for (const Covered& covered : covered_) {
        gdk_window_set_cursor(covered.window, covered.before);
        if (covered.before != nullptr) g_object_unref(covered.before);
        g_object_unref(covered.window);
    }
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_flush(display);
}

}  // namespace kestrum
