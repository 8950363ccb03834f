/*
 * Paints one of two outcome pictures in the panel's top left corner, or none, by a stored state.
 * SetState stores the state and requests a repaint; OnPaint reads it back later.
 */
#include "ui/controls/leaf/success_failure_panel.h"

#include <wx/dcclient.h>

#include "ui/controls/leaf/resource_images.h"

namespace kestrum {

wxIMPLEMENT_DYNAMIC_CLASS(DwCcSuccessFailurePanel, DwCcParentDrawnPanel);

wxBEGIN_EVENT_TABLE(DwCcSuccessFailurePanel, DwCcParentDrawnPanel)
    EVT_PAINT(DwCcSuccessFailurePanel::OnPaint)
wxEND_EVENT_TABLE()

namespace {
// Each picture is loaded on first use and kept for the process.
const wxImage& OutcomeImage(std::int32_t state) {
    if (state == kOutcomeSuccess) {
        static const wxImage success = LoadResourceImage(L"MISC_IMG_SUCCESS");
        return success;
    }
    // Every state but success ends here, so OnPaint filters out other values first. A failed load
    // is kept too and not retried.
    static const wxImage failure = LoadResourceImage(L"MISC_IMG_FAILURE");
    return failure;
}

}  // namespace

std::int32_t DwCcSuccessFailurePanel::SetState(std::int32_t state) {
    const std::int32_t previous = state_;
    state_ = state;
    if (state != previous) Refresh(true);
    return previous;
}

void DwCcSuccessFailurePanel::OnPaint(wxPaintEvent& event) {
    event.Skip();
    // Created before the state check, since a paint handler must make its paint context even when
    // it draws nothing.
    wxPaintDC dc(this);
    if (state_ != kOutcomeSuccess && state_ != kOutcomeFailure) return;
    const wxImage& image = OutcomeImage(state_);
    if (image.IsOk()) dc.DrawBitmap(wxBitmap(image), 0, 0, true);
}

}  // namespace kestrum
