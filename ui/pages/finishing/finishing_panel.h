// The finishing page: binding, stapling, punching, divided output, ring
// binding, the simple fold settings, output tray, collation, output order,
// offset output, pile and the external finisher mode, with the print, fold
// and collate previews. Its fold group gives way to the fold page when
// that page shows fields of its own (square fold, slit, crease); the
// page's button then shows the plain finishing picture instead of the
// fold-finishing one.
#pragma once

#include <wx/string.h>

#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class PdCcBitmapButton;

class FinishingPanel : public Base4Panels {
public:
    // The page button's picture sets.
    enum ToolbarImageMode { kFoldFinishingImages = 0, kFinishingImages = 1 };

    const wxString& GetPanelName() const override;
    // kOwnControls lists every feature; kOffered leaves out the two offset
    // counts, and the four fold features while the fold group is hidden
    // here.
    void ListFeatures(FeatureList& features, unsigned flags) override;
    // Created in a parent, the offset check boxes bring their count spin
    // control and its unit label as one sizer item.
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    void CreateControls() override;
    // Starts with the fold-finishing pictures and subscribes the page
    // button's visibility and the fold group's switch to their fields.
    void OnPageCreated() override;

    // The choices other pages create on themselves: the layout page's
    // binding, the general page's staple and punch.
    static FeatureControls CreateBindingControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
    static FeatureControls CreateStapleControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);
    static FeatureControls CreatePunchControls(Base4Panels& page, const wxString& optionName, wxWindow* parent);

    // Sets the page button's pictures of the mode, unless the mode is
    // already set and `force` is not; nothing (and the mode stays) without
    // the dialog's button for the page.
    void SetToolbarImages(int mode, bool force);
    // The fold page's own fields changed state: the fold group is hidden
    // here while that page shows any of them, or while Fold is hidden as a
    // whole.
    void OnFoldPageGroupState(int flags);
    // The page button is hidden while every field of the page is hidden.
    void UpdatePageButtonVisibility(int flags);

    bool FoldHiddenHere() const { return foldHiddenHere_; }
    int ToolbarImageMode() const { return toolbarImageMode_; }

private:
    PdCcBitmapButton* PageButton() const;
    void HideExtraWindows();

    bool foldHiddenHere_ = false;
    int toolbarImageMode_ = kFoldFinishingImages;

    wxDECLARE_DYNAMIC_CLASS(FinishingPanel);
};

}  // namespace kestrum
