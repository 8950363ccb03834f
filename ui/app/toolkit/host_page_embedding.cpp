#include "ui/app/toolkit/host_page_embedding.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace kestrum {

namespace {

bool IsHostContainer(void* hostContainer) { return hostContainer != nullptr && GTK_IS_CONTAINER(hostContainer); }

}  // namespace

HostPageFrame::HostPageFrame(void* hostContainer)
    : wxFrame(nullptr, wxID_ANY, wxString()), hostContainer_(hostContainer) {}

void HostPageFrame::AddChildGTK(wxWindowGTK* child) {
    auto* widget = static_cast<GtkWidget*>(child->GetHandle());
    gtk_widget_set_hexpand(widget, TRUE);
    gtk_widget_set_vexpand(widget, TRUE);
    gtk_container_add(GTK_CONTAINER(hostContainer_), widget);
    gtk_widget_set_child_visible(widget, FALSE);
}

wxFrame* NewHostPageFrame(void* hostContainer) {
    if (IsHostContainer(hostContainer)) return new HostPageFrame(hostContainer);
    return new wxFrame(nullptr, wxID_ANY, wxString());
}

void ShowInHostContainer(wxWindow* window, void* hostContainer) {
    auto* widget = window != nullptr ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    if (widget == nullptr || hostContainer == nullptr || gtk_widget_get_parent(widget) != hostContainer) return;
    gtk_widget_set_child_visible(widget, TRUE);
    gtk_widget_show(widget);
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
