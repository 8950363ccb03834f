// The fold page (key "FOLD"): folding and the units that work with the
// folder and the saddle stitcher, with the print preview, the fold picture
// and the mark that warns that a multi tri-fold will be canceled. Its
// sixteen features (44 to 59) are also offered to the general page. The
// page's button stays in the main dialog's strip only while one of the
// settings the finishing page does not show is there.
#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class FoldPanel : public Base4Panels {
public:
    FoldPanel() = default;

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    // Created in a parent, the label takes the feature's stand-alone text.
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    void CreateControls() override;
    void OnPageCreated() override;

    // The mark follows a value change of the fold, the slit or the crease.
    void OnMismatchFieldsChanged(int flags);
    // Sets the state of the mark "FOLD_PNL_MISMATCH_{OPTION}" and, in the
    // mismatch state, shows its tip once.
    void SetMismatchMark(const wxString& optionName, bool mismatch);
    void OnPageButtonFieldsChanged(int flags);

private:
    void BindPreviews(PageApp& app);
    void SetCaptions(PageApp& app);
    void FollowGroupBoxes(PageApp& app);
    void ObserveMismatch(PageApp& app);
    wxWindow* FindStaticBox(const char* name);

    wxDECLARE_DYNAMIC_CLASS(FoldPanel);
};

}  // namespace kestrum
