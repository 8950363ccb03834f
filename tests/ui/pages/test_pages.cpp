// The test page classes.
#include "tests/ui/pages/test_pages.h"

#include "ui/controls/bound/bound_controls.h"

namespace testing_support {

// The class information lets the pages be created by name and gives Note the name it logs.
// RecordingPage declares none of its own, so Base4Panels is named as the base.
wxIMPLEMENT_DYNAMIC_CLASS(TestFirstPage, kestrum::Base4Panels);
wxIMPLEMENT_DYNAMIC_CLASS(TestSecondPage, kestrum::Base4Panels);
wxIMPLEMENT_DYNAMIC_CLASS(TestThirdPage, kestrum::Base4Panels);
wxIMPLEMENT_DYNAMIC_CLASS(TestFeaturePage, kestrum::Base4Panels);

std::vector<std::string>& HookLog() {
    // One log for the whole process, created on first use. It keeps growing across tests, so a
    // test that needs a fresh log clears it first.
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> HooksOf(const std::string& className) {
    std::vector<std::string> hooks;
    // The colon belongs to the prefix, so a class whose name merely begins with this one is not
    // matched. "TestFirstPage:OnApply" gives "OnApply".
    const std::string prefix = className + ":";
    for (const std::string& entry : HookLog()) {
        if (entry.starts_with(prefix)) hooks.push_back(entry.substr(prefix.size()));
    }
    return hooks;
}

void RecordingPage::Note(const std::string& hook) {
    // GetClassInfo is virtual, so the entry carries the name of the derived page although the hook
    // is written once here.
    HookLog().push_back(wxString(GetClassInfo()->GetClassName()).ToStdString() + ":" + hook);
}

void RecordingPage::CreateControls() {
    Note("CreateControls");
    // Passed on to the base class after the note; the other hooks below only take their note and
    // do not call the base.
    Base4Panels::CreateControls();
}
void RecordingPage::OnPageLeave() { Note("OnPageLeave"); }
void RecordingPage::OnPageShow(bool firstTime) { Note(firstTime ? "OnPageShow(first)" : "OnPageShow"); }
void RecordingPage::OnSettingsLoaded(bool defaultsLoaded) {
    Note(defaultsLoaded ? "OnSettingsLoaded(defaults)" : "OnSettingsLoaded");
}
void RecordingPage::OnApply() { Note("OnApply"); }
void RecordingPage::OnPageCreated() { Note("OnPageCreated"); }

const wxString& TestFeaturePage::GetPanelName() const {
    // Static because a reference is returned.
    static const wxString key = "TEST";
    return key;
}

void TestFeaturePage::ListFeatures(kestrum::FeatureList& features, unsigned flags) {
    for (const ListedFeature& feature : listed) {
        AppendFeature(features, flags, feature.featureId, feature.offered, feature.ownControls);
    }
}

kestrum::FeatureControls TestFeaturePage::CreateFeatureControls(int featureId, wxWindow* parent,
                                                                const kestrum::FeatureList*) {
    // Noted before the check below, so ids that get no controls are recorded too.
    created.push_back(featureId);
    parents.push_back(parent);
    kestrum::FeatureControls controls;
    // The test for an empty list must come first, as front() needs an element. Ids other than the
    // first listed one get empty controls.
    if (listed.empty() || featureId != listed.front().featureId) return controls;
    kestrum::PdCcChoice* choice = FindOrCreateChoice("FOLD", parent);
    controls.control = choice;
    controls.binding = choice;
    controls.label = FindLabel("FOLD");
    return controls;
}

// "FOLD" is found here as TEST_CH_FOLD and TEST_LBL_FOLD, with the page's key in front.
// TEST_CH_STAPLE has no subclass and stays a plain wxChoice.
const char kTestFeatureLayout[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<resource xmlns="http://www.wxwidgets.org/wxxrc" version="2.3.0.1">
  <object class="wxPanel" name="TestFeaturePage">
    <object class="wxBoxSizer">
      <orient>wxVERTICAL</orient>
      <object class="sizeritem"><object class="wxStaticText" name="TEST_LBL_FOLD"><label>Fold</label></object></object>
      <object class="sizeritem"><object class="wxChoice" name="TEST_CH_FOLD" subclass="PdCcChoice"/></object>
      <object class="sizeritem"><object class="wxStaticText" name="TEST_LBL_SLITMARGINUNIT"><label>mm</label></object></object>
      <object class="sizeritem"><object class="wxStaticText" name="TEST_LBL_SLITMARGIN_UNIT"><label>mm</label></object></object>
      <object class="sizeritem"><object class="wxCheckBox" name="TEST_CHK_COLLATE" subclass="PdCcCheckBox"><label>Collate</label></object></object>
      <object class="sizeritem"><object class="wxPanel" name="TEST_PNL_FOLDDIRECTION" subclass="PdCcRadioPanel"/></object>
      <object class="sizeritem"><object class="wxChoice" name="TEST_CH_STAPLE"/></object>
    </object>
  </object>
</resource>
)";

}  // namespace testing_support
