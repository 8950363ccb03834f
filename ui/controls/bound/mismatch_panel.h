// The small panel beside a setting that flags it when it cannot be carried
// out as shown: in state 1 it shows an exclamation sign and, while the
// pointer is over it, a tip that says why; in state 0 it shows nothing
// and lets its parent's background through. The page that owns it sets
// its state, application and tip text and repaints it when the state
// changed.
#pragma once

#include <cstdint>

#include "ui/app/views/texts_app.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/choices/list_item_tooltip.h"

namespace kestrum {

class PdCcMismatchPanel : public PdCcParentDrawnPanel {
public:
    static constexpr int kNoMismatch = 0;
    static constexpr int kMismatch = 1;

    PdCcMismatchPanel() = default;
    ~PdCcMismatchPanel() override;

    void SetState(int state) { state_ = state; }
    int GetState() const { return state_; }
    void SetApplication(TextsApp* app) { app_ = app; }
    void SetTipTextId(std::uint64_t row) { tipTextId_ = row; }
    ListItemTooltip* GetTipWindow() const { return tip_; }

    // In the mismatch state, with an application: shows the tip's text,
    // in the tip window of an earlier call when there is one.
    void ShowMismatchTip();

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseEnter(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);

    ListItemTooltip* tip_ = nullptr;
    int state_ = kNoMismatch;
    TextsApp* app_ = nullptr;
    std::uint64_t tipTextId_ = 0;

    wxDECLARE_DYNAMIC_CLASS(PdCcMismatchPanel);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
