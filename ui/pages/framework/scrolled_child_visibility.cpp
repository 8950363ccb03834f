/*
 * Hides a child through the toolkit's child-visible flag while its widget stays shown.
 */
#include "ui/pages/framework/scrolled_child_visibility.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace kestrum {

bool ShowInScrolledWindow(wxWindow& window, bool show) {
    const bool changed = window.Show(show);
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr) return changed;
    if (show) {
        gtk_widget_set_child_visible(widget, TRUE);
    } else {
        gtk_widget_set_child_visible(widget, FALSE);
        // Show(false) hid the widget, so it is shown again, after the flag is cleared to keep it
        // unmapped.
        gtk_widget_show(widget);
    }
    return changed;
}

}  // namespace kestrum
