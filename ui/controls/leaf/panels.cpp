#include "ui/controls/leaf/panels.h"

#include <wx/combobox.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "ui/app/bindings/control_events.h"
#include "ui/controls/leaf/window_helpers.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcMinSizePanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(DwCcMinHeightLikeComboBoxPanel, DwCcMinSizePanel);
wxIMPLEMENT_DYNAMIC_CLASS(DwCcNotebook, wxNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(DwCcParentDrawnPanel, wxPanel);

wxBEGIN_EVENT_TABLE(DwCcMinSizePanel, wxPanel)
    EVT_COMMAND(wxID_ANY, EVT_DWCC_MINSIZEPANEL_REFRESH, DwCcMinSizePanel::OnRefresh)
wxEND_EVENT_TABLE()

void DwCcMinSizePanel::SetMinimum(const wxSize& size) {
    minimumWidth_ = std::max(size.GetWidth(), -1);
    minimumHeight_ = std::max(size.GetHeight(), -1);
}

wxSize DwCcMinSizePanel::DoGetBestSize() const {
    wxSize best = wxPanel::DoGetBestSize();
    if (GetMinimumWidth() != -1) best.SetWidth(std::max(best.GetWidth(), GetMinimumWidth()));
    if (GetMinimumHeight() != -1) best.SetHeight(std::max(best.GetHeight(), GetMinimumHeight()));
    return best;
}

void DwCcMinSizePanel::AddChild(wxWindowBase* child) {
    if (child == nullptr) return;
    wxPanel::AddChild(child);
    child->Bind(wxEVT_SHOW, &DwCcMinSizePanel::OnChildShow, this);
    PostRefresh(child);
}

// The refresh of a removed child carries no object: the child is on its
// way out and the event is handled later.
void DwCcMinSizePanel::RemoveChild(wxWindowBase* child) {
    if (child == nullptr) return;
    child->Unbind(wxEVT_SHOW, &DwCcMinSizePanel::OnChildShow, this);
    wxPanel::RemoveChild(child);
    PostRefresh(nullptr);
}

void DwCcMinSizePanel::OnChildShow(wxShowEvent& event) {
    event.Skip();
    PostRefresh(dynamic_cast<wxWindowBase*>(event.GetEventObject()));
}

void DwCcMinSizePanel::PostRefresh(wxWindowBase* child) {
    auto* event = new wxCommandEvent(EVT_DWCC_MINSIZEPANEL_REFRESH, GetId());
    event->SetEventObject(child);
    wxQueueEvent(this, event);
}

// Handled later than the change that posted it, it looks at the state of
// the children as it is then; skipped on, it lets an enclosing min-size
// panel look again too.
void DwCcMinSizePanel::OnRefresh(wxCommandEvent& event) {
    event.Skip();
    const bool somethingShown = !GetChildren().empty() && !AreAllChildrenHidden(this, false);
    if (IsShown() == somethingShown) return;
    if (Show(somethingShown)) RelayoutWindow(this);
}

namespace {

struct MeasuredComboBoxHeight {
    std::mutex lock;
    bool measured = false;
    int height = 0;
};

MeasuredComboBoxHeight& ComboBoxHeight() {
    static MeasuredComboBoxHeight height;
    return height;
}

}  // namespace

int DwCcMinHeightLikeComboBoxPanel::GetMinimumHeight() const {
    MeasuredComboBoxHeight& combo = ComboBoxHeight();
    const std::lock_guard<std::mutex> guard(combo.lock);
    if (!combo.measured) {
        // The measuring box needs a created parent: this panel.
        auto* parent = const_cast<DwCcMinHeightLikeComboBoxPanel*>(this);
        const std::unique_ptr<wxComboBox> box(new wxComboBox(parent, wxID_ANY, wxString(), wxDefaultPosition,
                                                             wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                                             "comboBox"));
        combo.height = box->GetSize().GetHeight();
        combo.measured = true;
    }
    return combo.height;
}

wxBEGIN_EVENT_TABLE(DwCcNotebook, wxNotebook)
    EVT_SIZE(DwCcNotebook::OnSize)
wxEND_EVENT_TABLE()

// A page's size is the notebook's less what its tabs and frame take.
void DwCcNotebook::OnSize(wxSizeEvent& event) {
    event.Skip();
    const wxSize frame = CalcSizeFromPage(wxSize(0, 0));
    const wxSize page(std::max(GetSize().GetWidth() - frame.GetWidth(), 0),
                      std::max(GetSize().GetHeight() - frame.GetHeight(), 0));
    for (std::size_t index = 0; index < GetPageCount(); ++index) {
        if (wxWindow* shown = GetPage(index)) shown->SetSize(page);
    }
}

}  // namespace kestrum
