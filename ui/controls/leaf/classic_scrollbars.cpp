#include "ui/controls/leaf/classic_scrollbars.h"

#include <gtk/gtk.h>

namespace kestrum {

void UseClassicScrollbars(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget != nullptr && GTK_IS_SCROLLED_WINDOW(widget))
        gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
}

}  // namespace kestrum
