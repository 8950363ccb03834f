#include "ui/controls/leaf/static_text.h"

#include <gtk/gtk.h>

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcStaticText, wxStaticText);

wxBEGIN_EVENT_TABLE(DwCcStaticText, wxStaticText)
    EVT_SIZE(DwCcStaticText::OnSize)
wxEND_EVENT_TABLE()

namespace {
// Labels declared not to resize, or aligned other than left, keep their
// lines as they are.
constexpr long kNoWrapStyles = wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT | 0x0800;

wxString WithoutMnemonics(const wxString& text) {
    wxString doubled = text;
    doubled.Replace("&", "&&");
    return doubled;
}

}  // namespace

DwCcStaticText::DwCcStaticText() : savedMinSize_(wxDefaultCoord, wxDefaultCoord) {}

void DwCcStaticText::SetLabel(const wxString& text) {
    label_.SetText(text);
    if (!wrapping_ && minSizeAdjusted_) {
        if (GetMinSize() != savedMinSize_) SetMinSize(savedMinSize_);
        minSizeAdjusted_ = false;
    }
    SetNativeLabel(WithoutMnemonics(text));
    if (!wrapping_ && GetContainingSizer() != nullptr) FitLabel();
}

// The toolkit's creation sets the first label before the widget stands in
// its parent, then gives the label its best size measured there: the size
// the label's own resize would measure first, outside the parent, is
// thrown away, so that resize waits for the labels that come later.
void DwCcStaticText::SetNativeLabel(const wxString& native) {
    auto* widget = static_cast<GtkWidget*>(GetHandle());
    const bool beforeParent = widget != nullptr && gtk_widget_get_parent(widget) == nullptr;
    if (!beforeParent || HasFlag(wxST_NO_AUTORESIZE)) {
        wxStaticText::SetLabel(native);
        return;
    }
    m_windowStyle |= wxST_NO_AUTORESIZE;
    wxStaticText::SetLabel(native);
    m_windowStyle &= ~wxST_NO_AUTORESIZE;
}

wxString DwCcStaticText::GetLabel() const { return wrapping_ ? wxStaticText::GetLabel() : label_.Text(); }

bool DwCcStaticText::Show(bool show) {
    if (linked_ != nullptr) linked_->Show(show);
    const bool changed = wxStaticText::Show(show);
    if (changed && show) FitLabel();
    return changed;
}

bool DwCcStaticText::Enable(bool enable) {
    if (linked_ != nullptr) linked_->Enable(enable);
    return wxStaticText::Enable(enable);
}

void DwCcStaticText::SetLinkedWindow(wxWindow* window) {
    linked_ = window;
    if (linked_ == nullptr) return;
    linked_->Enable(IsThisEnabled());
    linked_->Show(IsShown());
}

void DwCcStaticText::OnSize(wxSizeEvent& event) {
    event.Skip();
    FitLabel();
}

// The holder lays the label out after this; the label's new minimum size
// takes part in that layout.
void DwCcStaticText::OnHolderSize(wxSizeEvent& event) {
    event.Skip();
    FitLabel(false);
}

// Where the room is not known yet, the label asks only for its widest word
// (a long text must not widen its page). The width its layout gave it
// before it was first fitted stays its least width. A hidden label waits
// until it is shown.
void DwCcStaticText::FitLabel(bool relayout) {
    if (wrapping_ || GetHandle() == nullptr || (GetWindowStyleFlag() & kNoWrapStyles) != 0) return;
    holderWatch_.Follow(*this, &DwCcStaticText::OnHolderSize);
    if (!IsShown() || GetSize().GetWidth() <= 0) return;
    if (!minSizeAdjusted_) {
        savedMinSize_ = GetMinSize();
        minSizeAdjusted_ = true;
    }
    wrapping_ = true;
    // The toolkit gives a static text a pixel beyond its text, so that the
    // native label never wraps a line of its own.
    const LabelRoom room{.frame = wxSize(1, 0), .fixed = savedMinSize_.GetWidth(), .oneLineUnknown = false};
    FitWindowLabel(*this, label_, room, relayout, [this](const wxString& shown) {
        const wxString native = WithoutMnemonics(shown);
        if (wxStaticText::GetLabel() == native) return false;
        wxStaticText::SetLabel(native);
        return true;
    });
    wrapping_ = false;
}

}  // namespace kestrum
