// The radio panel's buttons: their names, rows and change handlers, and
// the panel's kept minimum width.
#include "ui/controls/bound/bound_radio_panel.h"

#include <algorithm>

#include "ui/controls/bound/owned_callback.h"
#include "ui/controls/leaf/object_cast.h"

namespace kestrum {

// Finds a panel's radio buttons through its sizer instead of a list of its own, so a handler
// reaches only buttons whose rows were added before it was connected. A row is made around a new
// button, then added to the sizer; the visiting walk later unwraps it again. Separately, the panel
// can keep a minimum width, taken once and applied again on size events and text callbacks.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcRadioPanel, DwCcRadioPanel);

namespace {

constexpr int kRowGap = 2;

// The borders of a row in a vertical box: the rows are kRowGap apart.
int RowBorders(int index, int count) {
    if (index == 0) return wxBOTTOM;
    if (index == count - 1) return wxTOP;
    return wxTOP | wxBOTTOM;
}

// The window a sizer item stands for: itself, or the one window of a
// nested sizer.
wxWindow* ItemWindow(wxSizerItem& item) {
    if (item.IsWindow()) return item.GetWindow();
    // CreateRadioButtonRow makes just this shape, a sizer around one button. Spacers and fuller
    // sizers give null.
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
    // The 5 is the length of "_PNL_": "A_PNL_B" with the value name "on" becomes "A_RB_B_ON".
    name.replace(static_cast<size_t>(at), 5, "_RB_");
    return name + "_" + wxString::FromUTF8(valueName).Upper();
}

bool PdCcRadioPanel::VisitRadioButtons(const std::function<bool(PdCcRadioButton&)>& visitor) {
    if (GetSizer() == nullptr) return false;
    bool visited = false;
    for (wxSizerItem* item : GetSizer()->GetChildren()) {
        auto* button = ObjectAs<PdCcRadioButton>(ItemWindow(*item));
        if (button == nullptr) continue;
        // A refusal at the first button answers false, one at the third answers true, as two were
        // accepted before it.
        if (!visitor(*button)) return visited;
        visited = true;
    }
    return visited;
}

wxBoxSizer* PdCcRadioPanel::CreateRadioButtonRow(PdCcRadioButton* button, const wxString& name, int index) {
    // wxRB_GROUP starts a group that the later buttons join, so the buttons must be created in
    // index order.
    button->Create(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, index == 0 ? wxRB_GROUP : 0,
                   wxDefaultValidator, name);
    button->DisableFocusFromKeyboard();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(button, 1, wxEXPAND);
    return row;
}

void PdCcRadioPanel::AddRadioButtonRow(wxSizer* row, int index, int count) {
    if (GetSizer() == nullptr) return;
    const auto* box = dynamic_cast<wxBoxSizer*>(GetSizer());
    // A lone row needs the count test: RowBorders would give index 0 a bottom border.
    const bool spaced = box != nullptr && box->GetOrientation() == wxVERTICAL && count > 1;
    GetSizer()->Add(row, 1, wxEXPAND | (spaced ? RowBorders(index, count) : 0), spaced ? kRowGap : 0);
}

void PdCcRadioPanel::KeepMinWidth(TextsApp* app) {
    // The -1 also guards against binding twice. A call that finds no width yet leaves it, so a
    // later call can still succeed.
    if (keptMinWidth_ != -1 || GetSizer() == nullptr || GetMinSize().GetWidth() <= 0) return;
    keptMinWidth_ = GetMinSize().GetWidth();
    // Bind is qualified because PdCcOptionBinding has a Bind too, which makes the plain name
    // ambiguous. Skip lets the normal size handling go on.
    wxPanel::Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        ApplyKeptMinWidth();
    });
    if (app != nullptr) app->BindText(MakeOwnedCallback(*this, [this](int) { ApplyKeptMinWidth(); }), true, 0);
}

// A wider minimum than the sizer needs goes back to the kept width.
void PdCcRadioPanel::ApplyKeptMinWidth() {
    const wxSize current = GetMinSize();
    const int needed = std::max(keptMinWidth_, GetSizer() != nullptr ? GetSizer()->CalcMin().GetWidth() : 0);
    // With 200 kept, a sizer needing 240 raises the minimum to 240; when shorter texts need only
    // 180, it returns to 200.
    const int width = current.GetWidth() > needed ? keptMinWidth_ : needed;
    if (width != current.GetWidth()) SetMinSize(wxSize(width, current.GetHeight()));
}

}  // namespace kestrum
