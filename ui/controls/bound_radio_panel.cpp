// The radio panel's buttons: their names and their change handlers.
#include "ui/controls/bound_radio_panel.h"

#include <wx/sizer.h>

#include "ui/controls/object_cast.h"

namespace kestrum {

// Treats the radio buttons laid out in the panel's sizer as one option. VisitRadioButtons finds
// them through ItemWindow, and ConnectChangeHandler uses that walk to give each the same handler,
// so the buttons must be in the sizer before it is called.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioPanel, DwCcRadioPanel);

namespace {

// The window a sizer item stands for: itself, or the one window of a
// nested sizer.
wxWindow* ItemWindow(wxSizerItem& item) {
    if (item.IsWindow()) return item.GetWindow();
    if (!item.IsSizer() || item.GetSizer()->GetItemCount() != 1) return nullptr;
    wxSizerItem* only = item.GetSizer()->GetItem(static_cast<size_t>(0));
    return only != nullptr && only->IsWindow() ? only->GetWindow() : nullptr;
}

}  // namespace

void PdCcRadioPanel::ConnectChangeHandler(const ChangeHandlerPtr& handler) {
    if (handler == nullptr) return;
    VisitRadioButtons([&handler](PdCcRadioButton& button) {
        button.ConnectChangeHandler(handler);
        return true;
    });
}

wxString PdCcRadioPanel::MakeButtonName(const char* valueName) const {
    wxString name = GetName();
    const int at = name.Find("_PNL_");
    if (at == wxNOT_FOUND || valueName == nullptr) return wxString();
    // Five is the length of "_PNL_": panel "A_PNL_SIDE" with value "long" gives "A_RB_SIDE_LONG".
    name.replace(static_cast<size_t>(at), 5, "_RB_");
    return name + "_" + wxString::FromUTF8(valueName).Upper();
}

bool PdCcRadioPanel::VisitRadioButtons(const std::function<bool(PdCcRadioButton&)>& visitor) {
    if (GetSizer() == nullptr) return false;
    bool visited = false;
    for (wxSizerItem* item : GetSizer()->GetChildren()) {
        auto* button = ObjectAs<PdCcRadioButton>(ItemWindow(*item));
        if (button == nullptr) continue;
        // A visitor returning false ends the walk. The result tells whether an earlier button was
        // accepted, so refusing the first one yields false.
        if (!visitor(*button)) return visited;
        visited = true;
    }
    return visited;
}

}  // namespace kestrum
