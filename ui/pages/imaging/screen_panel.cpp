// The Screen page: its features, the device's screening defaults and the
// two screening sets kept in step while those are unknown.
#include "ui/pages/imaging/screen_panel.h"

#include <wx/cursor.h>

#include <string>

#include "rules/layer/resolution_frequency_follow_up.h"
#include "rules/layer/screen_defaults.h"
#include "settings/record/core_data_fields.h"
#include "settings/record/text_rows.h"
#include "ui/app/bindings/window_layout.h"
#include "ui/controls/bound/bound_controls.h"
#include "ui/controls/bound/bound_plain_controls.h"
#include "ui/controls/leaf/window_helpers.h"
#include "ui/pages/framework/option_bindings.h"
#include "ui/pages/framework/page_callbacks.h"
#include "ui/pages/imaging/screen_features.h"

namespace kestrum {

// Connects the screening controls to the device's defaults and to a second, "other" screening set.
// Until defaults have been gathered, a change to a screening control is copied to its counterpart
// in the other set, and a resolution change may adjust the frequency pair. The gather button
// queries the device, writes the resulting changes to the record and stops that copying. A label
// then tells whether the record matches the defaults. The defaults_ member is the shared state:
// its gathered flag switches the copying, and its values feed the comparison.
wxIMPLEMENT_DYNAMIC_CLASS(ScreenPanel, Base4Panels);

namespace {

namespace field = settings::field;
namespace text = settings::text;

// The gather button and the three group boxes.
constexpr WindowLabel kCaptions[] = {
    {"SCREEN_BTN_GATHER", text::L10N_SCREEN_BTN_GATHER},
    {"SCREEN_GRP_SCREEN", text::L10N_SCREEN_GRP_SCREEN},
    {"SCREEN_GRP_SCREENING", text::L10N_SCREEN_GRP_SCREENING},
    {"SCREEN_GRP_THINNING", text::L10N_SCREEN_GRP_THINNING},
};

// Text fields are set from a C string, others from the value itself. The choice is made at compile
// time, because c_str() would not compile for a number or an enum.
template <class F, class Value>
void UserSetField(PageApp& app, const Value& value) {
    if constexpr (settings::TextField<F>) {
        app.changes.Changes().UserSet<F>(value.c_str());
    } else {
        app.changes.Changes().UserSet<F>(value);
    }
}

}  // namespace

// Starts from the built-in defaults; OnGatherDefaults later hands this same object to the device
// query.
ScreenPanel::ScreenPanel() : defaults_(rules::BuiltInScreenDefaults()) {}

const wxString& ScreenPanel::GetPanelName() const {
    static const wxString key = "SCREEN";
    return key;
}

// Green for a record that equals the defaults; MismatchColour is the orange counterpart. Both are
// built on first use.
const wxColour& ScreenPanel::MatchColour() {
    static const wxColour colour(0, 211, 0);
    return colour;
}

const wxColour& ScreenPanel::MismatchColour() {
    static const wxColour colour(255, 128, 0);
    return colour;
}

void ScreenPanel::ListFeatures(FeatureList& features, unsigned flags) {
    for (const ScreenFeature& feature : ScreenFeatures()) AppendFeature(features, flags, feature.featureId, true, true);
}

// Returns an empty result for an id outside the table. Follow-ups are connected after the creator
// has bound the control, whether it was found on the page or created under another parent.
FeatureControls ScreenPanel::CreateFeatureControls(int featureId, wxWindow* parent, const FeatureList*) {
    const ScreenFeature* feature = FindScreenFeature(featureId);
    if (feature == nullptr) return {};
    FeatureControls controls = feature->create(*this, parent);
    if (parent != nullptr) LabelCreatedFeature(App(), featureId, controls);
    if (feature->followUp != nullptr) ConnectScreeningHandlers(controls, feature->followUp);
    return controls;
}

void ScreenPanel::ConnectScreeningHandlers(const FeatureControls& controls, void (ScreenPanel::*followUp)(wxEvent&)) {
    // Without a binding there is no change to follow, so nothing is connected.
    if (controls.binding == nullptr) return;
    controls.binding->ConnectChangeHandler(MakeMemberCallback<ScreenPanel, wxEvent&>(this, followUp));
    // Without this second handler the match label would go stale when the user edits a screening
    // value. Features with no follow-up do not get it.
    controls.binding->ConnectChangeHandler(
        MakeMemberCallback<ScreenPanel, wxEvent&>(this, &ScreenPanel::RefreshDefaultsStateAfterChange));
}

void ScreenPanel::CreateControls() {
    Base4Panels::CreateControls();
    // These windows are found by name, so this waits until the base class has done its setup.
    FindDefaultsWindows();
    SetWindowLabels(*this, kCaptions);
}

void ScreenPanel::FindDefaultsWindows() {
    // The casts give null for a missing window or one of another type, and the code using these
    // pointers checks for that. The page only borrows them; the windows belong to their parents.
    gatherButton_ = dynamic_cast<wxButton*>(FindWindow("SCREEN_BTN_GATHER"));
    if (gatherButton_ != nullptr) gatherButton_->Bind(wxEVT_BUTTON, &ScreenPanel::OnGatherDefaults, this);
    resultPanel_ = dynamic_cast<PdCcSuccessFailurePanel*>(FindWindow("SCREEN_PNL_RESULT"));
    defaultsStateLabel_ = dynamic_cast<wxStaticText*>(FindWindow("SCREEN_LBL_DEFAULTSSTATE"));
    if (defaultsStateLabel_ != nullptr) SetWindowFontBold(defaultsStateLabel_);
}

// Runs the whole gather in one go, with the button disabled and the hourglass shown until it ends.
// The order matters: the query fills defaults_, the record is updated from it, and only then is
// the label computed, so it describes the record as written.
void ScreenPanel::OnGatherDefaults(wxCommandEvent&) {
    PageApp* app = App();
    if (app == nullptr) return;
    if (gatherButton_ != nullptr) gatherButton_->Disable();
    SetCursor(*wxHOURGLASS_CURSOR);
    const bool curvesGathered = app->lists.RefreshToneCurves();
    // The flag is overwritten on each gather, so a failed query after a successful one sets it
    // back to false and the copying between the sets resumes.
    defaults_.gathered = app->device.Device().QueryScreenDefaults(defaults_);
    // Either part counts as success: with curves gathered but the defaults query failed, the panel
    // shows success although no defaults are applied.
    ShowGatherResult(curvesGathered || defaults_.gathered);
    if (defaults_.gathered) ApplyGatheredDefaults(*app);
    UpdateDefaultsState();
    if (gatherButton_ != nullptr) gatherButton_->Enable();
    SetCursor(*wxSTANDARD_CURSOR);
}

void ScreenPanel::ShowGatherResult(bool success) {
    if (resultPanel_ != nullptr) resultPanel_->SetState(success ? kOutcomeSuccess : kOutcomeFailure);
}

// Both sets are taken from the record as it was before either is written:
// writing the current set leaves the resolution alone.
void ScreenPanel::ApplyGatheredDefaults(PageApp& app) {
    const rules::ScreenDefaultsChanges changes =
        rules::ScreenDefaultsChangesFor(defaults_, app.changes.Changes().Live());
    // Each set is optional on its own; an empty one leaves that part of the record untouched.
    if (changes.current) app.changes.Changes().UserSetScreeningGroup(*changes.current);
    if (changes.other) app.changes.Changes().UserSetOtherScreeningGroup(*changes.other);
}

// Shows the label only while the defaults are known, then sets its text and colour from a
// comparison with the live record.
void ScreenPanel::UpdateDefaultsState() {
    if (defaultsStateLabel_ == nullptr) return;
    const bool show = rules::ScreenDefaultsKnown(defaults_);
    // Layout and repaint are done only when visibility really changes, since this runs after every
    // followed change.
    if (defaultsStateLabel_->IsShown() != show) {
        defaultsStateLabel_->Show(show);
        RelayoutWindow(defaultsStateLabel_);
        Refresh(false);
    }
    PageApp* app = App();
    if (!show || app == nullptr) return;
    const bool match = rules::RecordMatchesScreenDefaults(app->changes.Changes().Live(), defaults_);
    app->texts.SetWindowLabel(defaultsStateLabel_,
                              match ? text::L10N_SCREEN_LBL_DEFAULTSMATCH : text::L10N_SCREEN_LBL_DEFAULTSMISMATCH);
    defaultsStateLabel_->SetForegroundColour(match ? MatchColour() : MismatchColour());
    // The two texts can differ in length, so the label is laid out again after its text is set.
    RelayoutWindow(defaultsStateLabel_);
}

void ScreenPanel::RefreshDefaultsStateAfterChange(wxEvent& event) {
    // Skipping lets the event go on to further handlers instead of ending here.
    event.Skip();
    UpdateDefaultsState();
}

void ScreenPanel::FollowResolutionFrequency(wxEvent& event) {
    event.Skip();
    PageApp* app = App();
    // Once defaults are gathered, a resolution change no longer rewrites the frequencies.
    if (app == nullptr || defaults_.gathered) return;
    // The rule may return nothing, in which case both frequencies stay as they are.
    if (const auto pair = rules::ResolutionFrequencyFollowUp(app->changes.Changes().Live()))
        app->changes.Changes().UserSetScreenFreqPair(*pair);
}

// Copies field F of the live record to Twin, in that direction only. It reads the record, not the
// control, so the control's own change handler must already have stored the new value; otherwise
// the old one would be copied. For example, a new ScreenAngle is stored first and then written to
// OtherScreenAngle.
template <class F, class Twin>
void ScreenPanel::MirrorToOther(wxEvent& event) {
    event.Skip();
    PageApp* app = App();
    if (app == nullptr || defaults_.gathered) return;
    UserSetField<Twin>(*app, ReadField<F>(app->changes.Changes().Live()));
}

// This and the four handlers below only name the pair of fields. Each has the plain signature that
// the feature table stores as a follow-up.
void ScreenPanel::MirrorScreeningToOther(wxEvent& event) {
    MirrorToOther<field::Screening, field::OtherScreening>(event);
}

void ScreenPanel::MirrorScreenFreqToOther(wxEvent& event) {
    MirrorToOther<field::ScreenFreq, field::OtherScreenFreq>(event);
}

void ScreenPanel::MirrorScreenAngleToOther(wxEvent& event) {
    MirrorToOther<field::ScreenAngle, field::OtherScreenAngle>(event);
}

void ScreenPanel::MirrorScreenDotToOther(wxEvent& event) {
    MirrorToOther<field::ScreenDot, field::OtherScreenDot>(event);
}

void ScreenPanel::MirrorToneCurveToOther(wxEvent& event) {
    MirrorToOther<field::ToneCurve, field::OtherToneCurve>(event);
}

}  // namespace kestrum
