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

bool HostPageFrame::HostContainerOrigin(int& x, int& y) const {
    auto* container = static_cast<GtkWidget*>(hostContainer_);
    GdkWindow* window = gtk_widget_get_window(container);
    if (window == nullptr) return false;
    gdk_window_get_origin(window, &x, &y);
    // A container without a window of its own draws in its parent's, at
    // its allocation.
    if (!gtk_widget_get_has_window(container)) {
        GtkAllocation allocation;
        gtk_widget_get_allocation(container, &allocation);
        x += allocation.x;
        y += allocation.y;
    }
    return true;
}

void HostPageFrame::DoClientToScreen(int* x, int* y) const {
    int originX = 0;
    int originY = 0;
    if (!HostContainerOrigin(originX, originY)) return;
    if (x != nullptr) *x += originX;
    if (y != nullptr) *y += originY;
}

void HostPageFrame::DoScreenToClient(int* x, int* y) const {
    int originX = 0;
    int originY = 0;
    if (!HostContainerOrigin(originX, originY)) return;
    if (x != nullptr) *x -= originX;
    if (y != nullptr) *y -= originY;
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

// The host's container asks for the window's best size, which a host that
// fits its page to its content grows to as far as its screen allows; the
// window's own widget asks for no minimum, so that a host that gives less
// (a small screen) has the window take the room given, where its pages'
// area scrolls.
void RequestHostRoom(wxWindow* window) {
    auto* widget = window != nullptr ? static_cast<GtkWidget*>(window->GetHandle()) : nullptr;
    GtkWidget* host = widget != nullptr ? gtk_widget_get_parent(widget) : nullptr;
    if (host == nullptr) return;
    const wxSize best = window->GetBestSize();
    gtk_widget_set_size_request(widget, -1, -1);
    gtk_widget_set_size_request(host, best.GetWidth(), best.GetHeight());
}

}  // namespace kestrum
