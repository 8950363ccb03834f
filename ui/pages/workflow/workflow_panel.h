// The workflow page: tandem printing, the e-mail notice and its address,
// the print mode with the secure-print id and password, and the output
// method with the user box number and file name. What the fields allow is
// decided by the application's constraints and the option rules; the page
// follows their notifications.
#pragma once

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class WorkflowPanel : public Base4Panels {
public:
    WorkflowPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    // The controls of features 218 to 226 (Tandem to OutputMethodFileName);
    // the e-mail radio group becomes a choice in another page's parent.
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds every feature, then titles the groups.
    void CreateControls() override;

private:
    wxDECLARE_DYNAMIC_CLASS(WorkflowPanel);
};

}  // namespace kestrum
