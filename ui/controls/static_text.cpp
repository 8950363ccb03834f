/*
 * Wraps the label when it is resized, from the full text kept by SetLabel, and raises the minimum
 * size to fit the lines. The minimum size from before the first adjustment is saved, and the next
 * SetLabel puts it back. A flag held while wrapping stops nested size events.
 */
#include "ui/controls/static_text.h"

#include "ui/controls/label_layout.h"
#include "ui/controls/window_helpers.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcStaticText, wxStaticText);

wxBEGIN_EVENT_TABLE(DwCcStaticText, wxStaticText) EVT_SIZE(DwCcStaticText::OnSize) wxEND_EVENT_TABLE()

    namespace {
    // Labels declared not to resize, or aligned other than left, keep their
    // lines as they are.
    constexpr long kNoWrapStyles = wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT | 0x0800;

    // wxWidgets reads a single "&" as a mnemonic mark, so "R&D" is handed over as "R&&D".
    wxString WithoutMnemonics(const wxString& text) {
        wxString doubled = text;
        doubled.Replace("&", "&&");
        return doubled;
    }

}  // namespace

DwCcStaticText::DwCcStaticText() : savedMinSize_(wxDefaultCoord, wxDefaultCoord) {}

void DwCcStaticText::SetLabel(const wxString& text) {
    fullLabel_ = text;
    // Goes before the new text is set, so that a short label is not held to the room a longer one
    // needed.
    if (!wrapping_ && minSizeAdjusted_) {
        if (GetMinSize() != savedMinSize_) SetMinSize(savedMinSize_);
        minSizeAdjusted_ = false;
    }
    wxStaticText::SetLabel(WithoutMnemonics(text));
}

wxString DwCcStaticText::GetLabel() const { return wrapping_ ? wxStaticText::GetLabel() : fullLabel_; }

bool DwCcStaticText::Show(bool show) {
    if (linked_ != nullptr) linked_->Show(show);
    return wxStaticText::Show(show);
}

bool DwCcStaticText::Enable(bool enable) {
    if (linked_ != nullptr) linked_->Enable(enable);
    return wxStaticText::Enable(enable);
}

void DwCcStaticText::SetLinkedWindow(wxWindow* window) {
    // The window is kept but not owned; pass null to unlink it before it is destroyed.
    linked_ = window;
    if (linked_ == nullptr) return;
    linked_->Enable(IsThisEnabled());
    linked_->Show(IsShown());
}

void DwCcStaticText::OnSize(wxSizeEvent& event) {
    event.Skip();
    if (wrapping_) return;
    wrapping_ = true;
    WrapToWidth(GetSize().GetWidth());
    wrapping_ = false;
}

// The label is never narrower than its longest word, which no line cuts.
void DwCcStaticText::WrapToWidth(int width) {
    if (width <= 0 || (GetWindowStyleFlag() & kNoWrapStyles) != 0) return;
    const int widest = WidestUnbrokenWidth(this, WithoutMnemonics(fullLabel_));
    if (widest > GetMinSize().GetWidth()) {
        // Saves only on the first adjustment; a later save would record an already enlarged size
        // as the original.
        if (!minSizeAdjusted_) {
            savedMinSize_ = GetMinSize();
            minSizeAdjusted_ = true;
        }
        ApplyMinimumWidth(this, widest);
    }
    // Wraps the plain text and doubles "&" afterwards, the form the native label holds, so the
    // comparison below is like with like.
    const wxString wrapped = WithoutMnemonics(WrapWindowLabel(this, fullLabel_, static_cast<unsigned>(width)));
    if (wrapped == wxStaticText::GetLabel()) return;
    wxStaticText::SetLabel(wrapped);
    const int height = WrappedTextHeight(this, wrapped, width);
    // Skips a height already in force, so the minimum size is not marked as adjusted for nothing.
    if (height <= 1 || height == GetMinSize().GetHeight()) return;
    if (!minSizeAdjusted_) {
        savedMinSize_ = GetMinSize();
        minSizeAdjusted_ = true;
    }
    ApplyWrappedHeight(this, height);
}

}  // namespace kestrum
