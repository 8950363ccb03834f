// The mismatch panel's sign and tip.
#include "ui/controls/bound/mismatch_panel.h"

#include <wx/dcclient.h>

#include "ui/controls/leaf/resource_images.h"

namespace kestrum {

// Draws an exclamation sign and shows a tip while state_ is kMismatch, and otherwise paints
// nothing. Pointer entry leads through ShowMismatchTip to a tip window kept in tip_, which leaving
// the panel hides and the destructor destroys. The state and the application must be set before
// the pointer enters, since ShowMismatchTip returns without a tip when either is lacking.
wxIMPLEMENT_DYNAMIC_CLASS(PdCcMismatchPanel, PdCcParentDrawnPanel);

wxBEGIN_EVENT_TABLE(PdCcMismatchPanel, PdCcParentDrawnPanel)
    EVT_PAINT(PdCcMismatchPanel::OnPaint)
    EVT_ENTER_WINDOW(PdCcMismatchPanel::OnMouseEnter)
    EVT_LEAVE_WINDOW(PdCcMismatchPanel::OnMouseLeave)
wxEND_EVENT_TABLE()

namespace {
// Loaded once per process; a missing picture leaves the panel empty.
const wxBitmap& ExclamationSign() {
    static const wxBitmap sign = [] {
        const wxImage image = LoadResourceImage(L"MISC_IMG_EXCLAMATION");
        return image.IsOk() ? wxBitmap(image) : wxBitmap();
    }();
    return sign;
}

}  // namespace

PdCcMismatchPanel::~PdCcMismatchPanel() {
    if (tip_ != nullptr) tip_->Destroy();
}

void PdCcMismatchPanel::ShowMismatchTip() {
    if (state_ != kMismatch || app_ == nullptr || GetHandle() == nullptr) return;
    // A null result leaves tip_ as it was, so the window of an earlier call can still be hidden
    // and destroyed later.
    ListItemTooltip* shown = ShowListItemTooltip(this, app_->GetText(tipTextId_), tip_);
    if (shown != nullptr) tip_ = shown;
}

void PdCcMismatchPanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (state_ != kMismatch || !ExclamationSign().IsOk()) return;
    dc.DrawBitmap(ExclamationSign(), 0, 0, true);
}

void PdCcMismatchPanel::OnMouseEnter(wxMouseEvent& event) {
    event.Skip();
    if (state_ == kMismatch) ShowMismatchTip();
}

void PdCcMismatchPanel::OnMouseLeave(wxMouseEvent& event) {
    event.Skip();
    if (tip_ != nullptr) tip_->Hide();
}

}  // namespace kestrum
