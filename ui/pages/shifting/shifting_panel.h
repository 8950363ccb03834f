// The image position page: whether and by how much the printed image is
// shifted on the front and back of the sheet, where it lies across wide
// paper, and the two previews of both. What the fields allow is decided by
// the application's constraints and the option rules; the page follows
// their notifications.
#pragma once

#include <wx/window.h>

#include "ui/pages/framework/base4_panels.h"
#include "ui/preview/page_preview_panels.h"

namespace kestrum {

class ShiftingPanel : public Base4Panels {
public:
    ShiftingPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    // The controls of features 202 to 208 (ImageShiftType to PrintPosition);
    // the two radio groups become choices in another page's parent.
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds every feature, then titles the groups and binds the previews.
    void CreateControls() override;

private:
    wxDECLARE_DYNAMIC_CLASS(ShiftingPanel);
};

}  // namespace kestrum
