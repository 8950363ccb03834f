// The perfect-binding page: the cover of a book the binder makes (print
// mode, trim and spine width, 2-sided, tray and paper name, crease,
// two-side slitting with its positions) beside the perfect-binding
// picture. Its button is shown while the slit or crease settings are
// available, that is with the binder and a trim or creasing unit.
#pragma once

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class PerfectBindingPanel : public Base4Panels {
public:
    PerfectBindingPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds the page's controls, its captions and the perfect-binding
    // picture, which follows the mode, 2-sided and the paper name.
    void CreateControls() override;
    // From now on the page's button follows the slit and crease fields.
    void OnPageCreated() override;

private:
    wxDECLARE_DYNAMIC_CLASS(PerfectBindingPanel);
};

}  // namespace kestrum
