#include "ui/app/toolkit/host_page_embedding.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace kestrum {

bool MoveIntoHostWidget(wxWindow* window, void* hostContainer) {
    if (window == nullptr || hostContainer == nullptr || !GTK_IS_CONTAINER(hostContainer)) return false;
    auto* widget = static_cast<GtkWidget*>(window->GetHandle());
    if (widget == nullptr) return false;
    g_object_ref(widget);
    if (GtkWidget* parent = gtk_widget_get_parent(widget)) gtk_container_remove(GTK_CONTAINER(parent), widget);
    gtk_widget_set_hexpand(widget, TRUE);
    gtk_widget_set_vexpand(widget, TRUE);
    gtk_container_add(GTK_CONTAINER(hostContainer), widget);
    g_object_unref(widget);
    gtk_widget_show(widget);
    return true;
}

// The toolkit's windows ask their container for no minimum of their own, so
// the host's page is given the width too: a page built after opening may
// need more than the dialog had. Its height stays the host's, which keeps
// the sheet on the screen and lets a tall page scroll.
void RequestHostRoom(wxWindow* window) {
    auto* widget = window != nullptr ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    if (widget == nullptr) return;
    const wxSize best = window->GetBestSize();
    gtk_widget_set_size_request(widget, best.GetWidth(), best.GetHeight());
    GtkWidget* host = gtk_widget_get_parent(widget);
    if (host == nullptr) return;
    int width = -1;
    int height = -1;
    gtk_widget_get_size_request(host, &width, &height);
    if (best.GetWidth() > width) gtk_widget_set_size_request(host, best.GetWidth(), height);
}

}  // namespace kestrum
