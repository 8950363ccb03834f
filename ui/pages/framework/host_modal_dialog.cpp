// The open flags and the owner of the pages' modal dialogs.
#include "ui/pages/framework/host_modal_dialog.h"

#include <gtk/gtk.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace kestrum {

// Keeps a second dialog of a kind from opening and sets up dialog windows. Test and set happen
// under one lock, so of two callers only one enters; Leave does not check who entered, which is
// why DialogOpenScope calls it only after success.
bool DialogOpenFlag::TryEnter() {
    const std::lock_guard<std::mutex> hold(lock_);
    if (open_) return false;
    open_ = true;
    return true;
}

void DialogOpenFlag::Leave() {
    const std::lock_guard<std::mutex> hold(lock_);
    open_ = false;
}

wxPanel* CreateDialogWithPanel(wxDialog& dialog, wxWindow* parent, const char* panelName) {
    if (!dialog.Create(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                       wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)) {
        return nullptr;
    }
    wxPanel* panel = wxXmlResource::Get()->LoadPanel(&dialog, panelName);
    // The dialog's window already exists here and stays with the caller.
    if (panel == nullptr) return nullptr;
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(panel, 1, wxEXPAND);
    dialog.SetSizerAndFit(sizer);
    return panel;
}

void OwnDialogByHost(wxDialog& dialog, wxWindow* embedded) {
    if (embedded == nullptr) return;
    auto* shown = static_cast<GtkWidget*>(embedded->GetHandle());
    auto* own = static_cast<GtkWidget*>(dialog.GetHandle());
    if (shown == nullptr || own == nullptr || !GTK_IS_WINDOW(own)) return;
    GtkWidget* top = gtk_widget_get_toplevel(shown);
    // GTK returns the topmost ancestor even when it is no real top-level window, hence the further
    // tests; a dialog must not become its own owner.
    if (top == nullptr || top == own || !gtk_widget_is_toplevel(top) || !GTK_IS_WINDOW(top)) return;
    gtk_window_set_transient_for(GTK_WINDOW(own), GTK_WINDOW(top));
}

}  // namespace kestrum
