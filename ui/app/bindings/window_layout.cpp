#include "ui/app/bindings/window_layout.h"

#include <wx/button.h>
#include <wx/clntdata.h>
#include <wx/sizer.h>

#include <algorithm>

#include "ui/app/bindings/control_events.h"

namespace kestrum {

namespace {

// The width a layout gave a button, kept while a longer label widens it.
struct LaidOutWidth : wxClientData {
    explicit LaidOutWidth(int width) : width(width) {}
    int width;
};

// A button a layout gives a fixed width keeps it as its least width and grows
// past it only as far as its label needs, so a longer translation shows whole.
void FitLaidOutButtonToLabel(wxButton& button) {
    wxEvtHandler& handler = button;
    auto* laidOut = dynamic_cast<LaidOutWidth*>(handler.GetClientObject());
    if (laidOut == nullptr) {
        const int width = button.GetMinSize().x;
        if (width == wxDefaultCoord || handler.GetClientObject() != nullptr || button.GetClientData() != nullptr)
            return;
        laidOut = new LaidOutWidth(width);
        handler.SetClientObject(laidOut);
    }
    // The toolkit's answer for the best size counts the least width last set,
    // so the button is measured at the layout's width.
    const int height = button.GetMinSize().y;
    button.SetMinSize(wxSize(laidOut->width, height));
    button.InvalidateBestSize();
    const int width = std::max(laidOut->width, button.GetBestSize().x);
    if (width != laidOut->width) button.SetMinSize(wxSize(width, height));
}

// The windows around, such as a page laid out while hidden, may have to
// make room for the window's new size.
void TellRelaidOut(wxWindow& window) {
    wxCommandEvent relaidOut(EVT_DWCC_WINDOW_RELAID_OUT);
    relaidOut.SetEventObject(&window);
    window.HandleWindowEvent(relaidOut);
}

}  // namespace

bool SetLabelIfChanged(wxWindow* window, const wxString& label) {
    if (window == nullptr || window->GetLabel() == label) return false;
    window->SetLabel(label);
    if (auto* button = dynamic_cast<wxButton*>(window)) FitLaidOutButtonToLabel(*button);
    return true;
}

bool RelayoutWindow(wxWindow* window) {
    if (window == nullptr) return false;
    window->Layout();
    wxSizer* sizer = window->GetContainingSizer();
    if (sizer == nullptr) return false;
    sizer->Layout();
    if (wxWindow* holder = sizer->GetContainingWindow()) holder->Layout();
    TellRelaidOut(*window);
    return true;
}

}  // namespace kestrum
