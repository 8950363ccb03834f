// Test support: small page classes for the page framework and the main
// dialog. A recording page notes every hook the dialog calls on it; the
// feature page lists the features a test gives it and finds or creates
// their controls with the find-or-create kit.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

#include "ui/pages/framework/base4_panels.h"

namespace testing_support {

// "class:hook" per call, for every recording page.
std::vector<std::string>& HookLog();
// The hooks noted for the class, in order.
std::vector<std::string> HooksOf(const std::string& className);

class RecordingPage : public kestrum::Base4Panels {
public:
    void CreateControls() override;
    void OnPageLeave() override;
    void OnPageShow(bool firstTime) override;
    void OnSettingsLoaded(bool defaultsLoaded) override;
    void OnApply() override;
    void OnPageCreated() override;

private:
    void Note(const std::string& hook);
};

class TestFirstPage : public RecordingPage {
    wxDECLARE_DYNAMIC_CLASS(TestFirstPage);
};

class TestSecondPage : public RecordingPage {
    wxDECLARE_DYNAMIC_CLASS(TestSecondPage);
};

class TestThirdPage : public RecordingPage {
    wxDECLARE_DYNAMIC_CLASS(TestThirdPage);
};

// One feature the feature page lists: its id, whether it is offered to the
// general page and whether the page creates its controls itself.
struct ListedFeature {
    int featureId;
    bool offered;
    bool ownControls;
};

// Key "TEST". Its controls come from the layout "TestFeaturePage".
class TestFeaturePage : public kestrum::Base4Panels {
public:
    const wxString& GetPanelName() const override;
    void ListFeatures(kestrum::FeatureList& features, unsigned flags) override;
    // Notes the id and the parent; the choice of the first listed feature
    // is found or created as "FOLD".
    kestrum::FeatureControls CreateFeatureControls(int featureId, wxWindow* parent,
                                                   const kestrum::FeatureList* features) override;

    std::vector<ListedFeature> listed;
    std::vector<int> created;
    std::vector<wxWindow*> parents;

private:
    wxDECLARE_DYNAMIC_CLASS(TestFeaturePage);
};

// The layout of the feature page, in the form of a page's XRC document.
extern const char kTestFeatureLayout[];

}  // namespace testing_support
