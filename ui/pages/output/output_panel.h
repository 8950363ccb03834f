// The output page: how the printed sheets leave the device (output tray,
// sort or group, face up and N to 1, offset copies and sheets with their
// counts, pile) beside the collate picture. The page hides its own button
// when it is created; its features stay offered to the general page.
#pragma once

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class OutputPanel : public Base4Panels {
public:
    OutputPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds the page's controls, the output-order caption to the state of
    // face up and N to 1, and the collate picture.
    void CreateControls() override;
    void OnPageCreated() override;
    // The page hides its own button for good; its features stay offered.
    bool OffersFeaturesWithoutButton() const override { return true; }

private:
    void FollowOutputOrder(PageApp& app);

    wxDECLARE_DYNAMIC_CLASS(OutputPanel);
};

}  // namespace kestrum
