// The features of the Screen page in the order the page lists them: each
// with its creator and, for the screening features, the page's follow-up
// handler that runs after the control's own change handler.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/window.h>

#include <span>

#include "ui/pages/framework/base4_panels.h"
#include "ui/pages/framework/feature_controls.h"

namespace kestrum {

class ScreenPanel;

struct ScreenFeature {
    int featureId;
    // Finds (no parent) or creates the feature's controls and binds them.
    FeatureControls (*create)(Base4Panels& page, wxWindow* parent);
    // Null for the features outside the screening sets.
    void (ScreenPanel::*followUp)(wxEvent& event);
};

std::span<const ScreenFeature> ScreenFeatures();
// Null for a feature the page does not show.
const ScreenFeature* FindScreenFeature(int featureId);

// The tone-curve choice: the field's own "Off" item, then the device's
// curves, the item of the field's text selected.
FeatureControls CreateToneCurveControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
// The print quality as a radio panel on the page, as a choice elsewhere.
FeatureControls CreatePrintQualityControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);

}  // namespace kestrum
