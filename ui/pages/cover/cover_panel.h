// The cover page: the banner page and its tray, the front and the back
// cover (tray, printed or blank, paper name), the sheets the post inserter
// adds in front and behind, and the cover of a perfect-bound book while
// the perfect-binding page does not carry it; beside them the cover and
// the perfect-binding pictures.
#pragma once

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class CoverPanel : public Base4Panels {
public:
    CoverPanel() = default;

    const wxString& GetPanelName() const override;
    // The perfect-binding features are offered to the general page only
    // while this page shows them.
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds the page's controls, its captions and both pictures; the
    // perfect-binding group and picture follow the states of its fields.
    void CreateControls() override;
    // From now on the perfect-binding group follows the slit and crease
    // fields, which only the perfect-binding page offers.
    void OnPageCreated() override;

    // True while the perfect-binding page carries the perfect-binding
    // cover, or the device has no perfect binder.
    bool PerfectBindingElsewhere() const { return perfectBindingElsewhere_; }
    void OnPerfectBindingStateChanged(int flags);

private:
    void ShowPerfectBindingPanels();

    bool perfectBindingElsewhere_ = false;

    wxDECLARE_DYNAMIC_CLASS(CoverPanel);
};

}  // namespace kestrum
