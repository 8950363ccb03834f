// The panel that shows the outcome of a device operation: a success
// picture, a failure picture or nothing.
#pragma once

#include <cstdint>

#include "ui/controls/leaf/panels.h"

namespace kestrum {

inline constexpr std::int32_t kOutcomeNone = 0;
inline constexpr std::int32_t kOutcomeSuccess = 1;
inline constexpr std::int32_t kOutcomeFailure = 2;

class DwCcSuccessFailurePanel : public DwCcParentDrawnPanel {
public:
    // Returns the previous state; the panel repaints when it changed.
    std::int32_t SetState(std::int32_t state);
    std::int32_t GetState() const { return state_; }

private:
    void OnPaint(wxPaintEvent& event);

    std::int32_t state_ = kOutcomeNone;

    wxDECLARE_DYNAMIC_CLASS(DwCcSuccessFailurePanel);
    wxDECLARE_EVENT_TABLE();
};

}  // namespace kestrum
