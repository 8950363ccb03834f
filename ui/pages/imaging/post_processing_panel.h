// The Post-processing page: what the device stamps on the output (date and
// time, page numbers, set numbers, a copy-protection pattern with its
// preset stamp), each a choice, spin control or check box bound to its
// field of the live record. The page keeps no state: which controls are
// usable follows the constraints of the record.
#pragma once

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class PostProcessingPanel : public Base4Panels {
public:
    PostProcessingPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds the page's features, then gives the group boxes their captions.
    void CreateControls() override;

private:
    wxDECLARE_DYNAMIC_CLASS(PostProcessingPanel);
};

}  // namespace kestrum
