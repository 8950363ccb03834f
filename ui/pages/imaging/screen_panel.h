// The Screen page: resolution, the screening of the current resolution
// (method, frequency, angle, dot shape, tone curve), print quality, image
// density, smoothing, fine-line handling and CIE colour, each bound to its
// field of the live record.
//
// The record holds a screening set for each resolution. Until the device's
// screening defaults are known, a change of a screening control is copied
// into the other resolution's set, and a change of resolution puts back
// each resolution's built-in frequency. The gather button asks the device
// for its defaults and tone curves and writes the defaults into both sets;
// from then on the defaults-state line says whether the sets still match
// them.
#pragma once

#include <wx/button.h>
#include <wx/event.h>
#include <wx/stattext.h>

#include "settings/lists/screen_defaults.h"
#include "ui/pages/framework/base4_panels.h"

namespace kestrum {

class PdCcSuccessFailurePanel;

class ScreenPanel : public Base4Panels {
public:
    ScreenPanel();

    const wxString& GetPanelName() const override;
    void ListFeatures(FeatureList& features, unsigned flags) override;
    FeatureControls CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList* features) override;
    // Binds the page's features, then finds the gather button, the result
    // panel and the defaults-state line.
    void CreateControls() override;

    // Asks the device for its tone curves and screening defaults and
    // applies the defaults to both sets of the record.
    void OnGatherDefaults(wxCommandEvent& event);
    // Shows the defaults-state line while defaults are known, saying
    // whether the record still matches them; hides it otherwise.
    void UpdateDefaultsState();

    // The extra change handlers of the screening controls, run after the
    // control's own handler changed the field.
    void RefreshDefaultsStateAfterChange(wxEvent& event);
    void FollowResolutionFrequency(wxEvent& event);
    void MirrorScreeningToOther(wxEvent& event);
    void MirrorScreenFreqToOther(wxEvent& event);
    void MirrorScreenAngleToOther(wxEvent& event);
    void MirrorScreenDotToOther(wxEvent& event);
    void MirrorToneCurveToOther(wxEvent& event);

    wxButton* GatherButton() const { return gatherButton_; }
    PdCcSuccessFailurePanel* ResultPanel() const { return resultPanel_; }
    wxStaticText* DefaultsStateLabel() const { return defaultsStateLabel_; }
    const settings::ScreenDefaults& Defaults() const { return defaults_; }

    // The colours of the defaults-state line.
    static const wxColour& MatchColour();
    static const wxColour& MismatchColour();

private:
    // Copies field F's new value into its twin of the other set while the
    // device's defaults are unknown.
    template <class F, class Twin>
    void MirrorToOther(wxEvent& event);
    // The extra handlers after the control's own: the feature's follow-up,
    // then the refresh of the defaults-state line.
    void ConnectScreeningHandlers(const FeatureControls& controls, void (ScreenPanel::*followUp)(wxEvent&));
    void FindDefaultsWindows();
    void ApplyGatheredDefaults(PageApp& app);
    void ShowGatherResult(bool success);

    wxButton* gatherButton_ = nullptr;
    PdCcSuccessFailurePanel* resultPanel_ = nullptr;
    wxStaticText* defaultsStateLabel_ = nullptr;
    settings::ScreenDefaults defaults_;

    wxDECLARE_DYNAMIC_CLASS(ScreenPanel);
};

}  // namespace kestrum
